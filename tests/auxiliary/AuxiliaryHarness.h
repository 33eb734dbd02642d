#pragma once
// The settings, modal state and an in-memory output, for driving the
// auxiliary writers directly and looking at the state they leave.

#include <sstream>
#include <string>

#include "apt/AptStreamOut.h"
#include "context/ConversionContext.h"

namespace quorlan {

namespace auxtest {

class WriterHarness {
 public:
  explicit WriterHarness(context::ConversionSettings settings = DefaultSettings())
      : settings_(std::move(settings)), out_(target_, settings_.columnWidth) {}

  static context::ConversionSettings DefaultSettings() {
    context::ConversionSettings settings;
    settings.columnWidth = 120;
    return settings;
  }

  context::ConversionContext& context() { return context_; }
  apt::AptStreamOut& out() { return out_; }
  context::SharedModalState& state() { return state_; }

  /// Everything written so far, CR LF line ends included.
  std::string Text() {
    out_.Flush();
    return target_.str();
  }

 private:
  context::ConversionSettings settings_;
  context::SharedModalState state_;
  std::ostringstream target_;
  apt::AptStreamOut out_;
  context::ConversionContext context_{settings_, state_};
};

}  // namespace auxtest

}  // namespace quorlan
