#pragma once
// Lathe and groove tool statements: the lathe print block (-TOOLINFO) or the
// lathe TOOLNO/ form (-TOOLNO); CUTTER/ is written with WriteCutter's
// single-value form. The handler decides which a definition writes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "apt/AptStreamOut.h"
#include "writers/tools/MillingCutter.h"

namespace quorlan::writers {

/// What the statements of a lathe tool definition print of it.
struct LatheTool {
  std::int32_t kind = 0;
  std::int32_t libraryNumber = 0;
  std::string description;
  std::int32_t material = 0;
  std::int32_t controlPoint = 0;
  std::int32_t orientation = 0;
  double tipRadius = 0;
  double width = 0;
  double rearValue = 0;
  double frontValue = 0;
  std::optional<double> clearance;  ///< only for the tool forms that print it
};

/// The name of an orientation code: 0 to 7 turning, 10 to 17 and 20 to 27
/// grooving. @throw context::InvalidValueError "Invalid groove orientation" otherwise.
std::string_view OrientationName(std::int32_t orientation);

/// The lathe TOOLNO/ statement and the description.
void WriteLatheToolNumberForm(apt::IAptStreamOut& out, int precision, const LatheTool& tool,
                              const NextToolChange& change);
/// @throw context::InvalidValueError "Invalid groove orientation" after the first
/// three lines when the orientation has no name.
void WriteLatheToolPrintLines(apt::IAptStreamOut& out, int precision, const LatheTool& tool);

}  // namespace quorlan::writers
