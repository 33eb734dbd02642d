#pragma once
// A conversion context around an in-memory APT stream, for calling the motion
// writers and record handlers directly.

#include <sstream>
#include <string>

#include "driver/ConversionContext.h"
#include "inc/ByteFields.h"

namespace motiontest {

struct WriterFixture {
  explicit WriterFixture(int columnWidth = 120) : out(text, columnWidth) {}

  ConversionSettings settings;
  SharedModalState state;
  std::ostringstream text;
  quorlan::AptStreamOut out;
  inc::IncReader reader{inc::Bytes{}};
  CollectingObserver observer;
  ConversionContext context{settings, state, out, reader, observer, {}};

  /// The lines written so far, each ending in CR LF.
  std::string Output() {
    out.Flush();
    return text.str();
  }
};

/// A full tool definition with the fields the contact point reads.
inline ToolRecord Cutter(double radius, double cornerRadius, bool controlPoint) {
  ToolRecord tool{};
  inc::WriteLE(std::span<std::uint8_t>(tool), 56, static_cast<std::int32_t>(controlPoint ? 1 : 0));
  inc::WriteLE(std::span<std::uint8_t>(tool), 76, cornerRadius);
  inc::WriteLE(std::span<std::uint8_t>(tool), 84, radius);
  return tool;
}

}  // namespace motiontest
