#include "tools/preview/picture/png/OffscreenGui.h"

namespace quorlan::preview {

OffscreenGui::OffscreenGui() {
  if (QCoreApplication::instance() != nullptr) return;
  // Forced, not defaulted: a DISPLAY in the environment must not make a
  // batch run depend on a reachable X server.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

OffscreenGui::~OffscreenGui() = default;

}  // namespace quorlan::preview
