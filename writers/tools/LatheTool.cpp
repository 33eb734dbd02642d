/*
 * Writes a lathe tool definition either as one TOOLNO/ statement or as a block of PPRINT/ lines,
 * both followed or accompanied by its description. The two forms treat orientation differently:
 * the block prints a name looked up from the orientation code, while TOOLNO/ prints a number
 * worked out from the front and rear values. Only the block can therefore fail on an unknown code.
 */
#include "writers/tools/LatheTool.h"

#include <string>

#include "apt/Statement.h"
#include "context/ValueErrors.h"
#include "writers/tools/ToolInfoLines.h"

namespace quorlan::writers {

namespace {

using apt::TrimmedDouble;

// Indexed directly by the codes 0 to 7, so the order of the names is part of the mapping.
constexpr std::string_view kTurningNames[8] = {"FACING",   "ODTURNING",  "ODTHREADING", "ODBACKTURN",
                                               "BACKFACE", "IDBACKBORE", "IDTHREADING", "IDBORING"};
constexpr std::string_view kGrooveNames[8] = {"ODFACEGROOVE",     "ODGROOVE",     "ODBACKGROOVE", "ODBACKFACEGROOVE",
                                              "IDBACKFACEGROOVE", "IDBACKGROOVE", "IDGROOVE",     "IDFACEGROOVE"};

}  // namespace

// Both groove ranges share one table: 13 and 23 each give entry 3, ODBACKFACEGROOVE. The gaps 8,
// 9, 18 and 19 fail like negative codes and those above 27.
std::string_view OrientationName(std::int32_t orientation) {
  if (orientation >= 0 && orientation <= 7) return kTurningNames[orientation];
  if (orientation >= 10 && orientation <= 17) return kGrooveNames[orientation - 10];
  if (orientation >= 20 && orientation <= 27) return kGrooveNames[orientation - 20];
  context::FailValue("Invalid groove orientation");
}

// CLEAR appears only when clearance holds a value, so a clearance of zero is still printed. ORIENT
// is the mean of rear and front: 95 and 5 give 50.
void WriteLatheToolNumberForm(apt::IAptStreamOut& out, int precision, const LatheTool& tool,
                              const NextToolChange& change) {
  apt::Statement line(precision);
  line << "TOOLNO/" << change.toolNumber << ",TYPE," << tool.kind << ",RADIUS," << apt::TrimmedDouble{tool.tipRadius}
       << ",WIDTH," << apt::TrimmedDouble{tool.width} << ",FRONT," << apt::TrimmedDouble{tool.frontValue} << ",REAR,"
       << apt::TrimmedDouble{tool.rearValue};
  if (tool.clearance) line << ",CLEAR," << apt::TrimmedDouble{*tool.clearance};
  line << ",MATERL," << tool.material << ",CONTRL," << tool.controlPoint << ",ORIENT,"
       << apt::TrimmedDouble{(tool.rearValue + tool.frontValue) / 2};
  out.Write(line);
  WriteToolDescription(out, tool.description);
}

void WriteLatheToolPrintLines(apt::IAptStreamOut& out, int precision, const LatheTool& tool) {
  WriteToolNumbers(out, tool.libraryNumber, tool.kind);
  out.WriteText("PPRINT/DESCRIPTION: " + UpperCased(tool.description));
  apt::Statement tip(precision);
  tip << "PPRINT/TIP RADIUS: " << apt::TrimmedDouble{tool.tipRadius};
  out.WriteText(tip);
  // The name is looked up before this line reaches the stream, so a failing code leaves the
  // earlier lines written and neither this one nor the material.
  out.WriteText("PPRINT/ORIENTATION: " + std::string(OrientationName(tool.orientation)));
  apt::Statement material(apt::kWithoutReals);
  material << "PPRINT/MATERIAL: " << tool.material;
  out.WriteText(material);
}

}  // namespace quorlan::writers
