#pragma once
// Statements held back instead of written: while operation text is held,
// the dispatch loop lets frame lines and MULTAX/ go here, and writes the
// held text as it is before a later tool definition.

#include <string>
#include <string_view>

#include "apt/AptStreamOut.h"
#include "apt/SpillText.h"

namespace quorlan::apt {

/// Appends each statement to a text, unbroken, followed by a line feed.
class HeldTextOut final : public IAptStreamOut {
 public:
  explicit HeldTextOut(SpillText& text) : text_(text) {}

  void Append(std::string_view text) override { pending_.append(text); }
  void EndStatement(bool) override { WriteLine(); }
  void WriteLine() override {
    pending_ += '\n';
    text_.Append(pending_);
    pending_.clear();
  }

 private:
  SpillText& text_;
  std::string pending_;
};

}  // namespace quorlan::apt
