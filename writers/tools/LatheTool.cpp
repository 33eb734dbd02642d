#include "writers/tools/LatheTool.h"

#include <stdexcept>
#include <string>

#include "apt/Statement.h"
#include "inc/ToolRecords.h"
#include "writers/tools/ToolInfoLines.h"

namespace {

using Lathe = inc::LatheToolLayout;
using quorlan::TrimmedDouble;

constexpr std::string_view kTurningNames[8] = {"FACING",   "ODTURNING",  "ODTHREADING", "ODBACKTURN",
                                               "BACKFACE", "IDBACKBORE", "IDTHREADING", "IDBORING"};
constexpr std::string_view kGrooveNames[8] = {"ODFACEGROOVE",     "ODGROOVE",     "ODBACKGROOVE", "ODBACKFACEGROOVE",
                                              "IDBACKFACEGROOVE", "IDBACKGROOVE", "IDGROOVE",     "IDFACEGROOVE"};

void WriteLatheToolNumberForm(quorlan::IAptStreamOut& out, int precision, inc::Bytes tool, inc::Bytes nextToolChange) {
  const double rear = Lathe::rearValue(tool);
  const double front = Lathe::frontValue(tool);
  quorlan::Statement line(precision);
  line << "TOOLNO/" << inc::ToolChangeLayout::toolNumber(nextToolChange) << ",TYPE," << Lathe::toolKind(tool)
       << ",RADIUS," << TrimmedDouble{Lathe::tipRadius(tool)} << ",WIDTH," << TrimmedDouble{Lathe::width(tool)}
       << ",FRONT," << TrimmedDouble{front} << ",REAR," << TrimmedDouble{rear};
  if (Lathe::formCode(tool) == Lathe::kFormWithClearance) line << ",CLEAR," << TrimmedDouble{Lathe::clearance(tool)};
  line << ",MATERL," << Lathe::material(tool) << ",CONTRL," << Lathe::controlPoint(tool) << ",ORIENT,"
       << TrimmedDouble{(rear + front) / 2};
  out.Write(line);
  WriteToolDescription(out, Lathe::description(tool));
}

}  // namespace

std::string_view OrientationName(std::int32_t orientation) {
  if (orientation >= 0 && orientation <= 7) return kTurningNames[orientation];
  if (orientation >= 10 && orientation <= 17) return kGrooveNames[orientation - 10];
  if (orientation >= 20 && orientation <= 27) return kGrooveNames[orientation - 20];
  throw std::runtime_error("Invalid groove orientation");
}

void WriteLatheToolPrintLines(quorlan::IAptStreamOut& out, int precision, inc::Bytes tool) {
  WriteToolNumbers(out, Lathe::libraryNumber(tool), Lathe::toolKind(tool));
  out.WriteText("PPRINT/DESCRIPTION: " + UpperCased(Lathe::description(tool)));
  quorlan::Statement tip(precision);
  tip << "PPRINT/TIP RADIUS: " << TrimmedDouble{Lathe::tipRadius(tool)};
  out.WriteText(tip);
  out.WriteText("PPRINT/ORIENTATION: " + std::string(OrientationName(Lathe::orientation(tool))));
  quorlan::Statement material(quorlan::kWithoutReals);
  material << "PPRINT/MATERIAL: " << Lathe::material(tool);
  out.WriteText(material);
}

void WriteLatheToolInfo(quorlan::IAptStreamOut& out, const ConversionSettings& settings, inc::Bytes tool,
                        inc::Bytes nextToolChange) {
  if (settings.toolNumberFormat)
    WriteLatheToolNumberForm(out, settings.precision, tool, nextToolChange);
  else
    WriteLatheToolPrintLines(out, settings.precision, tool);
}
