#pragma once
// Qt's painter needs a QGuiApplication for its fonts. This one runs on the
// offscreen platform, so PNG previews need no display; it is made only when
// the process has no Qt application yet.

#include <QGuiApplication>
#include <memory>

namespace quorlan::preview {

class OffscreenGui {
 public:
  OffscreenGui();
  ~OffscreenGui();
  OffscreenGui(const OffscreenGui&) = delete;
  OffscreenGui& operator=(const OffscreenGui&) = delete;

 private:
  int argc_ = 1;
  char name_[16] = "quorlan-preview";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace quorlan::preview
