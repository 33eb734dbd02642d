/*
 * Formats milling tool definitions as CUTTER/, as PPRINT/ blocks or as TOOLNO/ statements. Tools
 * are held by radius, and the statements print diameters, so each writer doubles the value itself.
 * The full and simple print blocks share the helpers for numbers, description, flutes and
 * material, which keeps their common lines identical. Both TOOLNO/ forms end with the description
 * remark.
 */
#include "writers/tools/MillingCutter.h"

#include "apt/Statement.h"
#include "writers/tools/ToolInfoLines.h"

namespace {

using quorlan::TrimmedDouble;

// The simple TOOLNO/ form's diameter is written with six decimals whatever
// the decimal precision says.
constexpr int kSimpleFormDiameterDecimals = 6;

void WriteNumbersAndDescription(quorlan::IAptStreamOut& out, const MillingTool& tool) {
  WriteToolNumbers(out, tool.libraryNumber, tool.kind);
  out.WriteText("PPRINT/DESCRIPTION: " + UpperCased(tool.description));
}

// Kept apart from the numbers and description so that the full block can put its taper line
// between the two groups.
void WriteFlutesAndMaterial(quorlan::IAptStreamOut& out, const MillingTool& tool) {
  quorlan::Statement flutes(quorlan::kWithoutReals);
  flutes << "PPRINT/NUM FLUTES: " << tool.fluteCount;
  out.WriteText(flutes);
  quorlan::Statement material(quorlan::kWithoutReals);
  material << "PPRINT/MATERIAL: " << tool.material;
  out.WriteText(material);
}

}  // namespace

void WriteCutter(quorlan::IAptStreamOut& out, int precision, double radius, double cornerRadius) {
  quorlan::Statement line(precision);
  line << "CUTTER/" << TrimmedDouble{2 * radius} << ',' << TrimmedDouble{cornerRadius};
  out.Write(line);
}

// Leaves out the corner field entirely, which differs from passing a corner of 0 to the other
// overload.
void WriteCutter(quorlan::IAptStreamOut& out, int precision, double radius) {
  quorlan::Statement line(precision);
  line << "CUTTER/" << TrimmedDouble{2 * radius};
  out.Write(line);
}

void WriteToolPrintLines(quorlan::IAptStreamOut& out, int precision, const MillingTool& tool, double cutterCorner) {
  WriteNumbersAndDescription(out, tool);
  quorlan::Statement taper(precision);
  taper << "PPRINT/TAPER ANGLE: " << TrimmedDouble{tool.taperAngle};
  out.WriteText(taper);
  WriteFlutesAndMaterial(out, tool);
  // The corner comes from the caller rather than from tool.cornerRadius, which this block never
  // reads, so the two may differ.
  WriteCutter(out, precision, tool.radius, cutterCorner);
}

void WriteToolNumberForm(quorlan::IAptStreamOut& out, int precision, const MillingTool& tool, ToolNumberShape shape,
                         const NextToolChange& change) {
  const TrimmedDouble diameter{2 * tool.radius};
  // CLEAR is the distance beyond the cutting radius, not a radius: radius 5 and clearRadius 7.5
  // print DIAMTR 10 and CLEAR 2.5. A clearRadius below the radius prints a negative value.
  const TrimmedDouble clear{tool.clearRadius - tool.radius};
  quorlan::Statement line(precision);
  line << "TOOLNO/" << change.toolNumber << ",TYPE," << tool.kind << ",DIAMTR," << diameter;
  // The shapes differ in field order as well as in content, so the cases cannot be merged without
  // changing the output. A new shape needs its own case, since without one the statement would end
  // after the diameter.
  switch (shape) {
    case ToolNumberShape::kDrilling:
      // Drilling prints no corner, height, clearance or control point.
      line << ",TAPER," << TrimmedDouble{tool.taperAngle} << ",FLUTES," << tool.fluteCount << ",MATERL,"
           << tool.material << ",TULTIP," << TrimmedDouble{tool.tipAngle};
      break;
    case ToolNumberShape::kTurret:
      // Only the turret shape reads change.flipped, which turns ORIENT from 0 to 180.
      line << ",TULTIP," << TrimmedDouble{tool.tipAngle} << ",TAPER," << TrimmedDouble{tool.taperAngle} << ",HEIGHT,"
           << TrimmedDouble{tool.height} << ",MATERL," << tool.material << ",CONTRL," << tool.controlPoint << ",CLEAR,"
           << clear << ",ORIENT," << (change.flipped ? "180" : "0");
      break;
    case ToolNumberShape::kMilling:
      line << ",CORNER," << TrimmedDouble{tool.cornerRadius} << ",MATERL," << tool.material << ",TULTIP,"
           << TrimmedDouble{tool.tipAngle} << ",TAPER," << TrimmedDouble{tool.taperAngle} << ",HEIGHT,"
           << TrimmedDouble{tool.height} << ",FLUTES," << tool.fluteCount << ",CLEAR," << clear << ",CONTRL,"
           << tool.controlPoint;
      break;
  }
  out.Write(line);
  WriteToolDescription(out, tool.description);
}

void WriteSimpleToolNumberForm(quorlan::IAptStreamOut& out, const MillingTool& tool, const NextToolChange& change) {
  quorlan::Statement line(kSimpleFormDiameterDecimals);
  // TAPER is a literal 0 here, so tool.taperAngle has no effect on this form.
  line << "TOOLNO/" << change.toolNumber << ",TYPE," << tool.kind << ",DIAMTR," << TrimmedDouble{2 * tool.radius}
       << ",TAPER,0,FLUTES," << tool.fluteCount << ",MATERL," << tool.material;
  out.Write(line);
  WriteToolDescription(out, tool.description);
}

// Writes neither a taper line nor CUTTER/, unlike the full block, and needs no precision because
// no real number is printed.
void WriteSimpleToolPrintLines(quorlan::IAptStreamOut& out, const MillingTool& tool) {
  WriteNumbersAndDescription(out, tool);
  WriteFlutesAndMaterial(out, tool);
}
