/*
 * Writes a lathe roughing cycle as a run of short statements in a fixed order: the cycle word, the
 * depths, planes, stock and angles, the leads, the feeds and the pass counts. The local helpers
 * build each line as plain text with fixed decimals, so no precision is passed in. The shape
 * functions write only the brackets; the contour between them is left to the caller.
 */
#include "writers/cycles/TurningCycle.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "apt/NumberFormat.h"
#include "context/OperationTypes.h"

namespace quorlan::writers {

namespace {

// These statements follow the post-processor's printf layout: six decimals,
// never trimmed, whatever the precision, and a blank after each comma.
constexpr int kTurningDecimals = 6;

// The head brings its own comma and blank, so separators go only between values: 1.5 and 0.25 give
// "SET/DEPTH, 1.500000, 0.250000".
void WriteValues(apt::IAptStreamOut& out, std::string_view head, std::initializer_list<double> values) {
  std::string text(head);
  bool first = true;
  for (double value : values) {
    if (!first) text += ", ";
    first = false;
    apt::AppendFixed(text, value, kTurningDecimals);
  }
  out.Write(text);
}

// Both leads share this layout, with the angle before the length, as in "SET/LEAD, IN, ATANGL,
// 45.000000, LENGTH, 2.000000".
void WriteLead(apt::IAptStreamOut& out, std::string_view direction, double angle, double length) {
  std::string text = "SET/LEAD, ";
  text += direction;
  text += ", ATANGL, ";
  apt::AppendFixed(text, angle, kTurningDecimals);
  text += ", LENGTH, ";
  apt::AppendFixed(text, length, kTurningDecimals);
  out.Write(text);
}

// The unit stands between head and value, as in "SET/FEED, MMPR, 0.250000".
void WriteFeed(apt::IAptStreamOut& out, std::string_view head, const char* unit, double value) {
  std::string text(head);
  text += unit;
  text += ", ";
  apt::AppendFixed(text, value, kTurningDecimals);
  out.Write(text);
}

}  // namespace

// Two flags give four combinations, each with a name, so there is no failing case here.
const char* TurningFeedUnit(const context::TurningCycleContext& context) {
  if (context.metric) return context.perRevolution ? "MMPR" : "MMPM";
  return context.perRevolution ? "IPR" : "IPM";
}

void WriteTurningCycle(apt::IAptStreamOut& out, const context::TurningCycleContext& context,
                       const TurningCycleData& data) {
  // Every kind other than turning is written as facing.
  out.Write(context.kind == context::operation::kTurning ? "CYCLE/TURN" : "CYCLE/FACE");
  WriteValues(out, "SET/DEPTH, ", {data.depth1, data.depth2});
  WriteValues(out, "SET/RAPTO, ", {data.rapidPlane});
  WriteValues(out, "SET/RTRCTO, ", {data.retractPlane});
  WriteValues(out, "SET/SCLEAR, ", {data.safeClearance});
  WriteValues(out, "SET/STOCK, ", {data.stock1, data.stock2});
  WriteValues(out, "SET/CUTANG, ", {data.cutAngle});
  WriteValues(out, "SET/RETAND, ", {data.retractAngle});
  WriteLead(out, "IN", data.leadInAngle, data.leadInLength);
  WriteLead(out, "OUT", data.leadOutAngle, data.leadOutLength);
  // Looked up once, so the turning and plunge feeds carry the same unit.
  const char* unit = TurningFeedUnit(context);
  WriteFeed(out, "SET/FEED, ", unit, data.turnFeed);
  WriteFeed(out, "SET/PLUNGE, ", unit, data.turnPlungeFeed);
  out.Write("SET/FINPAS, " + std::to_string(data.finishPasses));
  // The pass count is stored unsigned but has always been printed signed.
  out.Write("SET/SPRPAS, " + std::to_string(static_cast<std::int32_t>(data.springPasses)));
}

void WriteShapeStart(apt::IAptStreamOut& out) { out.Write("SHAPE/START"); }
void WriteShapeEnd(apt::IAptStreamOut& out) { out.Write("SHAPE/END"); }

}  // namespace quorlan::writers
