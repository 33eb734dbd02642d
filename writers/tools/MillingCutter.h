#pragma once
// Milling cutter statements: CUTTER/, the print block (-TOOLINFO) and the
// TOOLNO/ forms (-TOOLNO). The handler decides which a definition writes.

#include <cstdint>
#include <string>

#include "apt/AptStreamOut.h"

namespace quorlan::writers {

/// What the statements of a milling tool definition print of it.
struct MillTool {
  std::int32_t kind = 0;
  std::int32_t libraryNumber = 0;
  std::string description;
  std::int32_t material = 0;
  std::int32_t controlPoint = 0;
  std::int32_t fluteCount = 0;
  double cornerRadius = 0;
  double radius = 0;
  double clearRadius = 0;
  double tipAngle = 0;
  double taperAngle = 0;
  double height = 0;
};

/// What the TOOLNO/ forms print of the tool change that loads the tool.
struct NextToolChange {
  std::int32_t toolNumber = 0;
  bool flipped = false;
};

/// The values a full TOOLNO/ statement lists after the diameter, which
/// depend on the kind of tool.
enum class ToolNumberShape { Milling, Drilling, Turret };

/// "CUTTER/2r,corner".
void WriteCutter(apt::IAptStreamOut& out, int precision, double radius, double cornerRadius);
/// "CUTTER/2r".
void WriteCutter(apt::IAptStreamOut& out, int precision, double radius);

/// The print block of a definition, ending with its CUTTER/ (corner `cutterCorner`).
void WriteToolPrintLines(apt::IAptStreamOut& out, int precision, const MillTool& tool, double cutterCorner);
/// The full TOOLNO/ statement and the description.
void WriteToolNumberForm(apt::IAptStreamOut& out, int precision, const MillTool& tool, ToolNumberShape shape,
                         const NextToolChange& change);
/// The short TOOLNO/ statement of a simple definition and the description.
void WriteSimpleToolNumberForm(apt::IAptStreamOut& out, const MillTool& tool, const NextToolChange& change);
/// The print lines of a simple definition: numbers, description, flutes, material.
void WriteSimpleToolPrintLines(apt::IAptStreamOut& out, const MillTool& tool);

}  // namespace quorlan::writers
