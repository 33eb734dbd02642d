#include "writers/cycles/TurningCycle.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "apt/NumberFormat.h"

namespace {

// These statements follow the post-processor's printf layout: six decimals,
// never trimmed, whatever the precision, and a blank after each comma.
constexpr int kTurningDecimals = 6;

void WriteValues(quorlan::AptStreamOut& out, std::string_view head, inc::Bytes payload,
                 std::initializer_list<std::size_t> offsets) {
  std::string text(head);
  bool first = true;
  for (std::size_t offset : offsets) {
    if (!first) text += ", ";
    first = false;
    quorlan::AppendFixed(text, inc::F64(payload, offset), kTurningDecimals);
  }
  out.Write(text);
}

void WriteLead(quorlan::AptStreamOut& out, std::string_view direction, double angle, double length) {
  std::string text = "SET/LEAD, ";
  text += direction;
  text += ", ATANGL, ";
  quorlan::AppendFixed(text, angle, kTurningDecimals);
  text += ", LENGTH, ";
  quorlan::AppendFixed(text, length, kTurningDecimals);
  out.Write(text);
}

void WriteFeed(quorlan::AptStreamOut& out, std::string_view head, const char* unit, double value) {
  std::string text(head);
  text += unit;
  text += ", ";
  quorlan::AppendFixed(text, value, kTurningDecimals);
  out.Write(text);
}

}  // namespace

const char* TurningFeedUnit(const TurningCycleContext& context) {
  if (context.metric) return context.perRevolution ? "MMPR" : "MMPM";
  return context.perRevolution ? "IPR" : "IPM";
}

void WriteTurningCycle(quorlan::AptStreamOut& out, const TurningCycleContext& context, inc::Bytes payload) {
  out.Write(context.kind == 1 ? "CYCLE/TURN" : "CYCLE/FACE");
  WriteValues(out, "SET/DEPTH, ", payload, {0, 8});
  WriteValues(out, "SET/RAPTO, ", payload, {32});
  WriteValues(out, "SET/RTRCTO, ", payload, {24});
  WriteValues(out, "SET/SCLEAR, ", payload, {40});
  WriteValues(out, "SET/STOCK, ", payload, {48, 56});
  WriteValues(out, "SET/CUTANG, ", payload, {64});
  WriteValues(out, "SET/RETAND, ", payload, {72});
  WriteLead(out, "IN", inc::F64(payload, 80), inc::F64(payload, 88));
  WriteLead(out, "OUT", inc::F64(payload, 96), inc::F64(payload, 104));
  const char* unit = TurningFeedUnit(context);
  WriteFeed(out, "SET/FEED, ", unit, inc::F64(payload, 16));
  WriteFeed(out, "SET/PLUNGE, ", unit, inc::F64(payload, 112));
  out.Write("SET/FINPAS, " + std::to_string(inc::I32(payload, 120)));
  // The pass count is stored unsigned but has always been printed signed.
  out.Write("SET/SPRPAS, " + std::to_string(static_cast<std::int32_t>(inc::U32(payload, 124))));
}

void WriteShapeBracket(quorlan::AptStreamOut& out, bool start) { out.Write(start ? "SHAPE/START" : "SHAPE/END"); }
