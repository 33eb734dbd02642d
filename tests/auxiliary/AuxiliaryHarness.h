#pragma once
// The settings, modal state and an in-memory output, for driving the
// auxiliary writers directly and looking at the state they leave.

#include <sstream>
#include <string>

#include "apt/AptStreamOut.h"
#include "context/ConversionContext.h"

namespace auxtest {

class WriterHarness {
 public:
  explicit WriterHarness(ConversionSettings settings = DefaultSettings())
      : settings_(std::move(settings)), out_(target_, settings_.columnWidth) {}

  static ConversionSettings DefaultSettings() {
    ConversionSettings settings;
    settings.columnWidth = 120;
    return settings;
  }

  ConversionContext& context() { return context_; }
  quorlan::AptStreamOut& out() { return out_; }
  SharedModalState& state() { return state_; }

  /// Everything written so far, CR LF line ends included.
  std::string Text() {
    out_.Flush();
    return target_.str();
  }

 private:
  ConversionSettings settings_;
  SharedModalState state_;
  std::ostringstream target_;
  quorlan::AptStreamOut out_;
  ConversionContext context_{settings_, state_};
};

}  // namespace auxtest
