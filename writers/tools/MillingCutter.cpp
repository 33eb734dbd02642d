#include "writers/tools/MillingCutter.h"

#include "apt/Statement.h"
#include "inc/RecordTypes.h"
#include "writers/tools/ToolInfoLines.h"

namespace {

namespace mill = inc::mill;
using quorlan::TrimmedDouble;

std::int32_t Int(const inc::FullToolLayout& t, std::size_t offset) { return inc::I32(t, offset); }
double Real(const inc::FullToolLayout& t, std::size_t offset) { return inc::F64(t, offset); }

std::string Description(const inc::FullToolLayout& tool) {
  return inc::TextField(tool, mill::description, mill::descriptionBytes);
}

/// Kind-1 tools (drills) write no corner radius in a ToolDefinition's CUTTER/.
double CornerAfterRule(const inc::FullToolLayout& tool) {
  return Int(tool, mill::toolKind) == 1 ? 0.0 : Real(tool, mill::cornerRadius);
}

void WriteText(quorlan::AptStreamOut& out, const quorlan::Statement& line) { out.Write(line.str(), true); }

void WriteNumbersAndDescription(quorlan::AptStreamOut& out, const inc::FullToolLayout& tool) {
  WriteToolNumbers(out, Int(tool, mill::libraryNumber), Int(tool, mill::toolKind));
  out.Write("PPRINT/DESCRIPTION: " + UpperCased(Description(tool)), true);
}

void WriteFlutesAndMaterial(quorlan::AptStreamOut& out, const inc::FullToolLayout& tool) {
  quorlan::Statement flutes;
  flutes << "PPRINT/NUM FLUTES: " << Int(tool, mill::fluteCount);
  WriteText(out, flutes);
  quorlan::Statement material;
  material << "PPRINT/MATERIAL: " << Int(tool, mill::material);
  WriteText(out, material);
}

void WriteSimplePrintBlock(quorlan::AptStreamOut& out, const inc::FullToolLayout& tool) {
  WriteNumbersAndDescription(out, tool);
  WriteFlutesAndMaterial(out, tool);
}

void WriteMillToolShort(quorlan::AptStreamOut& out, const ConversionSettings& settings, inc::Bytes record) {
  const std::uint16_t flags = inc::U16(record, inc::shorttool::toolFlags);
  const std::int32_t kind = inc::shorttool::ToolKind(flags);
  if (settings.WritesToolInformation()) WriteToolNumbers(out, inc::U8(record, inc::shorttool::libraryNumber), kind);
  const double corner = kind == 1 ? 0.0 : static_cast<double>(inc::F32(record, 0));
  WriteCutter(out, settings.precision, inc::F32(record, 4), corner);
}

}  // namespace

void WriteCutter(quorlan::AptStreamOut& out, int precision, double radius, double cornerRadius) {
  quorlan::Statement line(precision);
  line << "CUTTER/" << TrimmedDouble{2 * radius} << ',' << TrimmedDouble{cornerRadius};
  out.Write(line.str());
}

void WriteCutter(quorlan::AptStreamOut& out, int precision, double radius) {
  quorlan::Statement line(precision);
  line << "CUTTER/" << TrimmedDouble{2 * radius};
  out.Write(line.str());
}

void WriteToolPrintLines(quorlan::AptStreamOut& out, int precision, const inc::FullToolLayout& tool) {
  WriteNumbersAndDescription(out, tool);
  quorlan::Statement taper(precision);
  taper << "PPRINT/TAPER ANGLE: " << TrimmedDouble{Real(tool, mill::taperAngle)};
  WriteText(out, taper);
  WriteFlutesAndMaterial(out, tool);
  WriteCutter(out, precision, Real(tool, mill::radius), CornerAfterRule(tool));
}

void WriteToolNumberForm(quorlan::AptStreamOut& out, int precision, const inc::FullToolLayout& tool,
                         const inc::FullToolLayout& nextToolChange) {
  const std::int32_t kind = Int(tool, mill::toolKind);
  const double radius = Real(tool, mill::radius);
  const TrimmedDouble diameter{2 * radius};
  const TrimmedDouble clear{Real(tool, mill::clearRadius) - radius};
  quorlan::Statement line(precision);
  line << "TOOLNO/" << inc::I32(nextToolChange, inc::change::toolNumber) << ",TYPE," << kind << ",DIAMTR," << diameter;
  if (kind == 1) {
    line << ",TAPER," << TrimmedDouble{Real(tool, mill::taperAngle)} << ",FLUTES," << Int(tool, mill::fluteCount)
         << ",MATERL," << Int(tool, mill::material) << ",TULTIP," << TrimmedDouble{Real(tool, mill::tipAngle)};
  } else if (kind == 3) {
    const bool flipped = inc::I32(nextToolChange, inc::change::flip) != 0;
    line << ",TULTIP," << TrimmedDouble{Real(tool, mill::tipAngle)} << ",TAPER,"
         << TrimmedDouble{Real(tool, mill::taperAngle)} << ",HEIGHT," << TrimmedDouble{Real(tool, mill::height)}
         << ",MATERL," << Int(tool, mill::material) << ",CONTRL," << Int(tool, mill::controlPoint) << ",CLEAR," << clear
         << ",ORIENT," << (flipped ? "180" : "0");
  } else {
    line << ",CORNER," << TrimmedDouble{Real(tool, mill::cornerRadius)} << ",MATERL," << Int(tool, mill::material)
         << ",TULTIP," << TrimmedDouble{Real(tool, mill::tipAngle)} << ",TAPER,"
         << TrimmedDouble{Real(tool, mill::taperAngle)} << ",HEIGHT," << TrimmedDouble{Real(tool, mill::height)}
         << ",FLUTES," << Int(tool, mill::fluteCount) << ",CLEAR," << clear << ",CONTRL,"
         << Int(tool, mill::controlPoint);
  }
  out.Write(line.str());
  WriteToolDescription(out, Description(tool));
}

void WriteToolStatements(quorlan::AptStreamOut& out, const ConversionSettings& settings,
                         const inc::FullToolLayout& tool, const inc::FullToolLayout& nextToolChange) {
  if (settings.toolNumberFormat)
    WriteToolNumberForm(out, settings.precision, tool, nextToolChange);
  else if (settings.toolInfo)
    WriteToolPrintLines(out, settings.precision, tool);
  else
    WriteCutter(out, settings.precision, Real(tool, mill::radius), CornerAfterRule(tool));
}

void WriteSimpleToolInfo(quorlan::AptStreamOut& out, const ConversionSettings& settings,
                         const inc::FullToolLayout& tool, const inc::FullToolLayout& nextToolChange) {
  if (!settings.toolInfo) {
    WriteSimplePrintBlock(out, tool);
    return;
  }
  // The diameter of this form is written with six decimals whatever the
  // decimal precision says.
  quorlan::Statement line(6);
  line << "TOOLNO/" << inc::I32(nextToolChange, inc::change::toolNumber) << ",TYPE," << Int(tool, mill::toolKind)
       << ",DIAMTR," << TrimmedDouble{2 * Real(tool, mill::radius)} << ",TAPER,0,FLUTES," << Int(tool, mill::fluteCount)
       << ",MATERL," << Int(tool, mill::material);
  out.Write(line.str());
  WriteToolDescription(out, Description(tool));
}

void WriteMillingToolDefinition(quorlan::AptStreamOut& out, const ConversionSettings& settings, std::uint8_t type,
                                inc::Bytes payload, const inc::FullToolLayout& nextToolChange) {
  if (type == inc::type::MillToolShort) {
    WriteMillToolShort(out, settings, payload);
    return;
  }
  const inc::FullToolLayout tool = [&] {
    inc::FullToolLayout t{};
    for (std::size_t i = 0; i < t.size() && i < payload.size(); ++i) t[i] = payload[i];
    return t;
  }();
  if (type == inc::type::ToolDefinition) {
    WriteToolStatements(out, settings, tool, nextToolChange);
    return;
  }
  if (settings.WritesToolInformation()) WriteSimpleToolInfo(out, settings, tool, nextToolChange);
  WriteCutter(out, settings.precision, Real(tool, mill::radius), Real(tool, mill::cornerRadius));
}
