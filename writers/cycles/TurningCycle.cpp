#include "writers/cycles/TurningCycle.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "apt/NumberFormat.h"
#include "context/OperationTypes.h"
#include "inc/SetupRecords.h"

namespace {

using Data = inc::TurningCycleDataLayout;

// These statements follow the post-processor's printf layout: six decimals,
// never trimmed, whatever the precision, and a blank after each comma.
constexpr int kTurningDecimals = 6;

void WriteValues(quorlan::IAptStreamOut& out, std::string_view head, std::initializer_list<double> values) {
  std::string text(head);
  bool first = true;
  for (double value : values) {
    if (!first) text += ", ";
    first = false;
    quorlan::AppendFixed(text, value, kTurningDecimals);
  }
  out.Write(text);
}

void WriteLead(quorlan::IAptStreamOut& out, std::string_view direction, double angle, double length) {
  std::string text = "SET/LEAD, ";
  text += direction;
  text += ", ATANGL, ";
  quorlan::AppendFixed(text, angle, kTurningDecimals);
  text += ", LENGTH, ";
  quorlan::AppendFixed(text, length, kTurningDecimals);
  out.Write(text);
}

void WriteFeed(quorlan::IAptStreamOut& out, std::string_view head, const char* unit, double value) {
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

void WriteTurningCycle(quorlan::IAptStreamOut& out, const TurningCycleContext& context, inc::Bytes payload) {
  out.Write(context.kind == operation::kTurning ? "CYCLE/TURN" : "CYCLE/FACE");
  WriteValues(out, "SET/DEPTH, ", {Data::depth1(payload), Data::depth2(payload)});
  WriteValues(out, "SET/RAPTO, ", {Data::rapidPlane(payload)});
  WriteValues(out, "SET/RTRCTO, ", {Data::retractPlane(payload)});
  WriteValues(out, "SET/SCLEAR, ", {Data::safeClearance(payload)});
  WriteValues(out, "SET/STOCK, ", {Data::stock1(payload), Data::stock2(payload)});
  WriteValues(out, "SET/CUTANG, ", {Data::cutAngle(payload)});
  WriteValues(out, "SET/RETAND, ", {Data::retractAngle(payload)});
  WriteLead(out, "IN", Data::leadInAngle(payload), Data::leadInLength(payload));
  WriteLead(out, "OUT", Data::leadOutAngle(payload), Data::leadOutLength(payload));
  const char* unit = TurningFeedUnit(context);
  WriteFeed(out, "SET/FEED, ", unit, Data::turnFeed(payload));
  WriteFeed(out, "SET/PLUNGE, ", unit, Data::turnPlungeFeed(payload));
  out.Write("SET/FINPAS, " + std::to_string(Data::finishPasses(payload)));
  // The pass count is stored unsigned but has always been printed signed.
  out.Write("SET/SPRPAS, " + std::to_string(static_cast<std::int32_t>(Data::springPasses(payload))));
}

void WriteShapeStart(quorlan::IAptStreamOut& out) { out.Write("SHAPE/START"); }
void WriteShapeEnd(quorlan::IAptStreamOut& out) { out.Write("SHAPE/END"); }
