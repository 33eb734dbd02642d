#include "writers/tools/MillingCutter.h"

#include "apt/Statement.h"
#include "inc/ToolRecords.h"
#include "writers/tools/ToolInfoLines.h"

namespace {

using Tool = inc::MillToolLayout;
using Change = inc::ToolChangeLayout;
using quorlan::TrimmedDouble;

// The simple TOOLNO/ form's diameter is written with six decimals whatever
// the decimal precision says.
constexpr int kSimpleFormDiameterDecimals = 6;

void WriteNumbersAndDescription(quorlan::IAptStreamOut& out, inc::Bytes tool) {
  WriteToolNumbers(out, Tool::libraryNumber(tool), Tool::toolKind(tool));
  out.WriteText("PPRINT/DESCRIPTION: " + UpperCased(Tool::description(tool)));
}

void WriteFlutesAndMaterial(quorlan::IAptStreamOut& out, inc::Bytes tool) {
  quorlan::Statement flutes(quorlan::kWithoutReals);
  flutes << "PPRINT/NUM FLUTES: " << Tool::fluteCount(tool);
  out.WriteText(flutes);
  quorlan::Statement material(quorlan::kWithoutReals);
  material << "PPRINT/MATERIAL: " << Tool::material(tool);
  out.WriteText(material);
}

}  // namespace

void WriteCutter(quorlan::IAptStreamOut& out, int precision, double radius, double cornerRadius) {
  quorlan::Statement line(precision);
  line << "CUTTER/" << TrimmedDouble{2 * radius} << ',' << TrimmedDouble{cornerRadius};
  out.Write(line);
}

void WriteCutter(quorlan::IAptStreamOut& out, int precision, double radius) {
  quorlan::Statement line(precision);
  line << "CUTTER/" << TrimmedDouble{2 * radius};
  out.Write(line);
}

double CutterCorner(std::int32_t toolKind, double cornerRadius) {
  return static_cast<inc::ToolKind>(toolKind) == inc::ToolKind::Drilling ? 0.0 : cornerRadius;
}

void WriteToolPrintLines(quorlan::IAptStreamOut& out, int precision, inc::Bytes tool) {
  WriteNumbersAndDescription(out, tool);
  quorlan::Statement taper(precision);
  taper << "PPRINT/TAPER ANGLE: " << TrimmedDouble{Tool::taperAngle(tool)};
  out.WriteText(taper);
  WriteFlutesAndMaterial(out, tool);
  WriteCutter(out, precision, Tool::radius(tool), CutterCorner(Tool::toolKind(tool), Tool::cornerRadius(tool)));
}

void WriteToolNumberForm(quorlan::IAptStreamOut& out, int precision, inc::Bytes tool, inc::Bytes nextToolChange) {
  const std::int32_t kind = Tool::toolKind(tool);
  const double radius = Tool::radius(tool);
  const TrimmedDouble diameter{2 * radius};
  const TrimmedDouble clear{Tool::clearRadius(tool) - radius};
  quorlan::Statement line(precision);
  line << "TOOLNO/" << Change::toolNumber(nextToolChange) << ",TYPE," << kind << ",DIAMTR," << diameter;
  switch (static_cast<inc::ToolKind>(kind)) {
    case inc::ToolKind::Drilling:
      line << ",TAPER," << TrimmedDouble{Tool::taperAngle(tool)} << ",FLUTES," << Tool::fluteCount(tool) << ",MATERL,"
           << Tool::material(tool) << ",TULTIP," << TrimmedDouble{Tool::tipAngle(tool)};
      break;
    case inc::ToolKind::TurretTool:
      line << ",TULTIP," << TrimmedDouble{Tool::tipAngle(tool)} << ",TAPER," << TrimmedDouble{Tool::taperAngle(tool)}
           << ",HEIGHT," << TrimmedDouble{Tool::height(tool)} << ",MATERL," << Tool::material(tool) << ",CONTRL,"
           << Tool::controlPoint(tool) << ",CLEAR," << clear << ",ORIENT,"
           << (Change::flip(nextToolChange) != 0 ? "180" : "0");
      break;
    default:
      line << ",CORNER," << TrimmedDouble{Tool::cornerRadius(tool)} << ",MATERL," << Tool::material(tool) << ",TULTIP,"
           << TrimmedDouble{Tool::tipAngle(tool)} << ",TAPER," << TrimmedDouble{Tool::taperAngle(tool)} << ",HEIGHT,"
           << TrimmedDouble{Tool::height(tool)} << ",FLUTES," << Tool::fluteCount(tool) << ",CLEAR," << clear
           << ",CONTRL," << Tool::controlPoint(tool);
      break;
  }
  out.Write(line);
  WriteToolDescription(out, Tool::description(tool));
}

void WriteToolStatements(quorlan::IAptStreamOut& out, const ConversionSettings& settings, inc::Bytes tool,
                         inc::Bytes nextToolChange) {
  if (settings.toolNumberFormat)
    WriteToolNumberForm(out, settings.precision, tool, nextToolChange);
  else if (settings.toolInfo)
    WriteToolPrintLines(out, settings.precision, tool);
  else
    WriteCutter(out, settings.precision, Tool::radius(tool),
                CutterCorner(Tool::toolKind(tool), Tool::cornerRadius(tool)));
}

void WriteSimpleToolInfo(quorlan::IAptStreamOut& out, const ConversionSettings& settings, inc::Bytes tool,
                         inc::Bytes nextToolChange) {
  if (!settings.toolInfo) {
    WriteNumbersAndDescription(out, tool);
    WriteFlutesAndMaterial(out, tool);
    return;
  }
  quorlan::Statement line(kSimpleFormDiameterDecimals);
  line << "TOOLNO/" << Change::toolNumber(nextToolChange) << ",TYPE," << Tool::toolKind(tool) << ",DIAMTR,"
       << TrimmedDouble{2 * Tool::radius(tool)} << ",TAPER,0,FLUTES," << Tool::fluteCount(tool) << ",MATERL,"
       << Tool::material(tool);
  out.Write(line);
  WriteToolDescription(out, Tool::description(tool));
}
