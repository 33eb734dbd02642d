#include "writers/tools/LatheTool.h"

#include <stdexcept>

#include "apt/Statement.h"
#include "inc/RecordTypes.h"
#include "writers/tools/MillingCutter.h"
#include "writers/tools/ToolInfoLines.h"

namespace {

namespace lathe = inc::lathe;
using quorlan::TrimmedDouble;

constexpr std::string_view kTurningNames[8] = {"FACING",   "ODTURNING",  "ODTHREADING", "ODBACKTURN",
                                               "BACKFACE", "IDBACKBORE", "IDTHREADING", "IDBORING"};
constexpr std::string_view kGrooveNames[8] = {"ODFACEGROOVE",     "ODGROOVE",     "ODBACKGROOVE", "ODBACKFACEGROOVE",
                                              "IDBACKFACEGROOVE", "IDBACKGROOVE", "IDGROOVE",     "IDFACEGROOVE"};

std::int32_t Int(const inc::FullToolLayout& t, std::size_t offset) { return inc::I32(t, offset); }
double Real(const inc::FullToolLayout& t, std::size_t offset) { return inc::F64(t, offset); }

std::string Description(const inc::FullToolLayout& tool) {
  return inc::TextField(tool, lathe::description, inc::mill::descriptionBytes);
}

void WriteLatheToolNumberForm(quorlan::AptStreamOut& out, int precision, const inc::FullToolLayout& tool,
                              const inc::FullToolLayout& nextToolChange) {
  const double rear = Real(tool, lathe::rearValue);
  const double front = Real(tool, lathe::frontValue);
  quorlan::Statement line(precision);
  line << "TOOLNO/" << inc::I32(nextToolChange, inc::change::toolNumber) << ",TYPE," << Int(tool, lathe::toolKind)
       << ",RADIUS," << TrimmedDouble{Real(tool, lathe::tipRadius)} << ",WIDTH,"
       << TrimmedDouble{Real(tool, lathe::width)} << ",FRONT," << TrimmedDouble{front} << ",REAR,"
       << TrimmedDouble{rear};
  if (Int(tool, lathe::formCode) == 3) line << ",CLEAR," << TrimmedDouble{Real(tool, lathe::clearance)};
  line << ",MATERL," << Int(tool, lathe::material) << ",CONTRL," << Int(tool, lathe::controlPoint) << ",ORIENT,"
       << TrimmedDouble{(rear + front) / 2};
  out.Write(line.str());
  WriteToolDescription(out, Description(tool));
}

}  // namespace

std::string_view OrientationName(std::int32_t orientation) {
  if (orientation >= 0 && orientation <= 7) return kTurningNames[orientation];
  if (orientation >= 10 && orientation <= 17) return kGrooveNames[orientation - 10];
  if (orientation >= 20 && orientation <= 27) return kGrooveNames[orientation - 20];
  throw std::runtime_error("Invalid groove orientation");
}

void WriteLatheToolPrintLines(quorlan::AptStreamOut& out, const ConversionSettings& settings,
                              const inc::FullToolLayout& tool) {
  WriteToolNumbers(out, Int(tool, lathe::libraryNumber), Int(tool, lathe::toolKind));
  out.Write("PPRINT/DESCRIPTION: " + UpperCased(Description(tool)), true);
  quorlan::Statement tip(settings.precision);
  tip << "PPRINT/TIP RADIUS: " << TrimmedDouble{Real(tool, lathe::tipRadius)};
  out.Write(tip.str(), true);
  out.Write("PPRINT/ORIENTATION: " + std::string(OrientationName(Int(tool, lathe::orientation))), true);
  quorlan::Statement material;
  material << "PPRINT/MATERIAL: " << Int(tool, lathe::material);
  out.Write(material.str(), true);
}

void WriteLatheToolInfo(quorlan::AptStreamOut& out, const ConversionSettings& settings, const inc::FullToolLayout& tool,
                        const inc::FullToolLayout& nextToolChange) {
  if (settings.toolNumberFormat)
    WriteLatheToolNumberForm(out, settings.precision, tool, nextToolChange);
  else
    WriteLatheToolPrintLines(out, settings, tool);
}

void WriteLatheToolDefinition(quorlan::AptStreamOut& out, const ConversionSettings& settings, std::uint8_t type,
                              inc::Bytes payload, const inc::FullToolLayout& nextToolChange) {
  if (type == inc::type::LatheToolShort) {
    const std::uint16_t flags = inc::U16(payload, inc::shorttool::toolFlags);
    if (settings.WritesToolInformation())
      WriteToolNumbers(out, inc::U8(payload, inc::shorttool::libraryNumber), inc::shorttool::ToolKind(flags));
    WriteCutter(out, settings.precision, inc::F32(payload, 0));
    return;
  }
  inc::FullToolLayout tool{};
  for (std::size_t i = 0; i < tool.size() && i < payload.size(); ++i) tool[i] = payload[i];
  if (settings.WritesToolInformation()) WriteLatheToolInfo(out, settings, tool, nextToolChange);
  WriteCutter(out, settings.precision, Real(tool, lathe::tipRadius));
}
