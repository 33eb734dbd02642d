#pragma once
// The settings, modal state and an in-memory APT stream, for calling the
// motion writers and record handlers directly.

#include <sstream>
#include <string>

#include "apt/AptStreamOut.h"
#include "context/ConversionContext.h"
#include "context/ConversionObserver.h"

namespace quorlan {

namespace motiontest {

struct WriterFixture {
  explicit WriterFixture(int columnWidth = 120) : out(text, columnWidth) {}

  context::ConversionSettings settings;
  context::SharedModalState state;
  std::ostringstream text;
  apt::AptStreamOut out;
  context::ConversionContext context{settings, state};

  /// The lines written so far, each ending in CR LF.
  std::string Output() {
    out.Flush();
    return text.str();
  }
};

/// The geometry of a cutter as the contact point reads it.
inline context::CutterGeometry Cutter(double radius, double cornerRadius, bool controlPoint) {
  return {controlPoint ? 1 : 0, cornerRadius, radius};
}

}  // namespace motiontest

}  // namespace quorlan
