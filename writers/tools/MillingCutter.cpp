/*
 * Writes the statements of a milling tool: CUTTER/, the PPRINT/ block and the TOOLNO/ forms. Tools
 * hold radii while the statements carry diameters, so each writer doubles the radius itself. The
 * full and simple print blocks share two helpers, which keeps their common lines in the same
 * wording and order. The TOOLNO/ forms take the number from the tool change, whereas the print
 * blocks use the tool's library number.
 */
#include "writers/tools/MillingCutter.h"

#include "apt/Statement.h"
#include "writers/tools/ToolInfoLines.h"

namespace quorlan::writers {

namespace {

using apt::TrimmedDouble;

// The simple TOOLNO/ form's diameter is written with six decimals whatever
// the decimal precision says.
constexpr int kSimpleFormDiameterDecimals = 6;

void WriteNumbersAndDescription(apt::IAptStreamOut& out, const MillTool& tool) {
  WriteToolNumbers(out, tool.libraryNumber, tool.kind);
  out.WriteText("PPRINT/DESCRIPTION: " + UpperCased(tool.description));
}

// Both lines hold integers only, so no decimal precision has to be passed in.
void WriteFlutesAndMaterial(apt::IAptStreamOut& out, const MillTool& tool) {
  apt::Statement flutes(apt::kWithoutReals);
  flutes << "PPRINT/NUM FLUTES: " << tool.fluteCount;
  out.WriteText(flutes);
  apt::Statement material(apt::kWithoutReals);
  material << "PPRINT/MATERIAL: " << tool.material;
  out.WriteText(material);
}

}  // namespace

// The first value is the diameter and the second stays a radius: radius 5 with corner 1 gives 10
// and 1.
void WriteCutter(apt::IAptStreamOut& out, int precision, double radius, double cornerRadius) {
  apt::Statement line(precision);
  line << "CUTTER/" << apt::TrimmedDouble{2 * radius} << ',' << apt::TrimmedDouble{cornerRadius};
  out.Write(line);
}

void WriteCutter(apt::IAptStreamOut& out, int precision, double radius) {
  apt::Statement line(precision);
  line << "CUTTER/" << apt::TrimmedDouble{2 * radius};
  out.Write(line);
}

// The corner in CUTTER/ is the cutterCorner argument, not tool.cornerRadius, so the caller must
// settle which corner applies. The taper line sits between the two shared helpers, which is why
// they are separate.
void WriteToolPrintLines(apt::IAptStreamOut& out, int precision, const MillTool& tool, double cutterCorner) {
  WriteNumbersAndDescription(out, tool);
  apt::Statement taper(precision);
  taper << "PPRINT/TAPER ANGLE: " << apt::TrimmedDouble{tool.taperAngle};
  out.WriteText(taper);
  WriteFlutesAndMaterial(out, tool);
  WriteCutter(out, precision, tool.radius, cutterCorner);
}

void WriteToolNumberForm(apt::IAptStreamOut& out, int precision, const MillTool& tool, ToolNumberShape shape,
                         const NextToolChange& change) {
  const apt::TrimmedDouble diameter{2 * tool.radius};
  // The clearance is what clearRadius adds beyond the cutter: 12 with a radius of 10 gives 2. It
  // is negative when clearRadius is the smaller.
  const apt::TrimmedDouble clear{tool.clearRadius - tool.radius};
  apt::Statement line(precision);
  line << "TOOLNO/" << change.toolNumber << ",TYPE," << tool.kind << ",DIAMTR," << diameter;
  // Number, type and diameter are common to all shapes. What follows differs in both the words and
  // their order, so the cases cannot be merged without changing the output.
  switch (shape) {
    // Drilling leaves out height, clearance and control point, even if the tool has them.
    case ToolNumberShape::Drilling:
      line << ",TAPER," << apt::TrimmedDouble{tool.taperAngle} << ",FLUTES," << tool.fluteCount << ",MATERL,"
           << tool.material << ",TULTIP," << apt::TrimmedDouble{tool.tipAngle};
      break;
    // Turret alone prints ORIENT, which depends on the tool change and not on the tool: 180 when
    // flipped, else 0.
    case ToolNumberShape::Turret:
      line << ",TULTIP," << apt::TrimmedDouble{tool.tipAngle} << ",TAPER," << apt::TrimmedDouble{tool.taperAngle}
           << ",HEIGHT," << apt::TrimmedDouble{tool.height} << ",MATERL," << tool.material << ",CONTRL,"
           << tool.controlPoint << ",CLEAR," << clear << ",ORIENT," << (change.flipped ? "180" : "0");
      break;
    // Milling alone prints CORNER, here from tool.cornerRadius.
    case ToolNumberShape::Milling:
      line << ",CORNER," << apt::TrimmedDouble{tool.cornerRadius} << ",MATERL," << tool.material << ",TULTIP,"
           << apt::TrimmedDouble{tool.tipAngle} << ",TAPER," << apt::TrimmedDouble{tool.taperAngle} << ",HEIGHT,"
           << apt::TrimmedDouble{tool.height} << ",FLUTES," << tool.fluteCount << ",CLEAR," << clear << ",CONTRL,"
           << tool.controlPoint;
      break;
  }
  out.Write(line);
  WriteToolDescription(out, tool.description);
}

// There is no precision parameter because the diameter's decimals are fixed. TAPER is a literal 0,
// so tool.taperAngle has no effect on this form.
void WriteSimpleToolNumberForm(apt::IAptStreamOut& out, const MillTool& tool, const NextToolChange& change) {
  apt::Statement line(kSimpleFormDiameterDecimals);
  line << "TOOLNO/" << change.toolNumber << ",TYPE," << tool.kind << ",DIAMTR," << apt::TrimmedDouble{2 * tool.radius}
       << ",TAPER,0,FLUTES," << tool.fluteCount << ",MATERL," << tool.material;
  out.Write(line);
  WriteToolDescription(out, tool.description);
}

// Unlike the full block, this one writes neither the taper line nor CUTTER/, so a caller that
// needs CUTTER/ must write it separately.
void WriteSimpleToolPrintLines(apt::IAptStreamOut& out, const MillTool& tool) {
  WriteNumbersAndDescription(out, tool);
  WriteFlutesAndMaterial(out, tool);
}

}  // namespace quorlan::writers
