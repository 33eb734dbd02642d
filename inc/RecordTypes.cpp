#include "inc/RecordTypes.h"

#include <array>

namespace inc {
namespace {

using enum PayloadCheck;

struct Row {
  std::uint8_t code;
  RecordTypeInfo info;
};

constexpr Row kRows[] = {
    {0, {"RapidPoint", 12, Fixed}},
    {1, {"FeedPoint", 12, Fixed}},
    {2, {"ArcCW", 40, Fixed}},
    {3, {"ArcCCW", 40, Fixed}},
    {4, {"WireSettings", 40, Checked}},
    {7, {"MillToolShort", 18, Fixed}},
    {8, {"ToolDefinition", 196, Fixed}},
    {9, {"LatheToolShort", 34, Fixed}},
    {10, {"LatheToolDefinition", 176, Fixed}},
    {11, {"PlungePoint", 12, Fixed}},
    {12, {"PlungeArcCW", 40, Fixed}},
    {13, {"PlungeArcCCW", 40, Fixed}},
    {14, {"RapidPointNormal", 24, Fixed}},
    {15, {"FeedPointNormal", 24, Fixed}},
    {16, {"PlungePointNormal", 24, Fixed}},
    {17, {"SimpleToolDefinition", 196, Fixed}},
    {20, {"CurveHeader", 36, Fixed}},
    {21, {"CurveKnot", 8, Fixed}},
    {22, {"CurveControlPoint", 40, Fixed}},
    {40, {"CutcomOffPoint", 12, Fixed}},
    {41, {"CutcomLeftPoint", 12, Fixed}},
    {42, {"CutcomRightPoint", 12, Fixed}},
    {50, {"CutcomOffPointAxis", 24, Fixed}},
    {51, {"CutcomLeftPointAxis", 24, Fixed}},
    {52, {"CutcomRightPointAxis", 24, Fixed}},
    {53, {"WireThread", 0, None}},
    {54, {"WireCut", 0, None}},
    {55, {"WireDrill", 0, None}},
    {56, {"WireSub", 0, None}},
    {57, {"WireFlood", 4, Fixed}},
    {59, {"Thickness1", 8, Fixed}},
    {60, {"Thickness2", 8, ScanOnly}},
    {61, {"Thickness3", 8, ScanOnly}},
    {80, {"CycleOff", 0, None}},
    {81, {"CycleParameters", 34, Checked}},
    {82, {"CyclePoint", 16, Fixed}},
    {83, {"CycleParametersExtended", 72, Checked}},
    {84, {"ThreadCycle", 42, Checked}},
    {85, {"Delay", 4, Fixed}},
    {100, {"RapidPointAxis", 24, Checked}},
    {101, {"FeedPointAxis", 24, Fixed}},
    {111, {"PlungePointAxis", 24, Fixed}},
    {114, {"RapidPointAxisNormal", 36, Fixed}},
    {115, {"FeedPointAxisNormal", 36, Fixed}},
    {116, {"PlungePointAxisNormal", 36, Fixed}},
    {120, {"MultiAxisCurveHeader", 36, Fixed}},
    {122, {"CurveControlPointAxis", 64, Fixed}},
    {130, {"Stop", 0, None}},
    {131, {"OptionalStop", 0, None}},
    {132, {"CoolantOff", 0, None}},
    {133, {"CoolantOn", 0, None}},
    {140, {"PartChangeOut", 0, None}},
    {141, {"PartChangeIn", 0, None}},
    {182, {"CyclePointAxis", 28, Fixed}},
    {199, {"ToolChange", 196, Fixed}},
    {201, {"ToolChangeShort", 36, Fixed}},
    {202, {"MultaxOn", 0, None}},
    {203, {"MultaxOff", 0, None}},
    {204, {"CuttingFeed", 4, Fixed}},
    {205, {"PlungeFeed", 4, Fixed}},
    {206, {"CoordinateSystem", 96, Fixed}},
    {207, {"RotaryAxis", 52, Checked}},
    {208, {"ConstructionView", 128, Fixed}},
    {210, {"PrintText", 0, Text}},
    {211, {"RawText", 0, Text}},
    {213, {"DeferredText", 0, Text}},
    {214, {"ToolText", 0, ScanOnly}},
    {220, {"RowEnd", 0, None}},
    {222, {"RowStart", 0, None}},
    {223, {"EventMarker", 0, None}},
    {224, {"EventMarker", 0, None}},
    {225, {"EventMarker", 0, None}},
    {226, {"EventMarker", 0, None}},
    {227, {"EventMarker", 0, None}},
    {228, {"EventMarker", 0, None}},
    {230, {"StockSetup", 296, Fixed}},
    {231, {"EventMarker", 0, None}},
    {232, {"EventMarker", 0, None}},
    {233, {"EventMarker", 0, None}},
    {234, {"EventMarker", 0, None}},
    {235, {"EventMarker", 0, None}},
    {236, {"EventMarker", 0, None}},
    {237, {"SpindleSpeed", 20, Fixed}},
    {238, {"HighFeed", 8, Fixed}},
    {239, {"StockSetupExtended", 432, Fixed}},
    {243, {"Operation", 4, Fixed}},
    {244, {"Text", 0, ScanOnly}},
    {245, {"TurningCycleData", 128, Variable}},
    {247, {"ShapeStart", 0, None}},
    {248, {"ShapeEnd", 0, None}},
};

constexpr std::array<RecordTypeInfo, 256> BuildTable() {
  std::array<RecordTypeInfo, 256> table{};
  for (const Row& row : kRows) table[row.code] = row.info;
  return table;
}

constexpr std::array<RecordTypeInfo, 256> kTable = BuildTable();

}  // namespace

const RecordTypeInfo& RecordType(std::uint8_t code) { return kTable[code]; }

std::optional<std::uint8_t> RecordCodeByName(std::string_view name) {
  for (const Row& row : kRows)
    if (row.info.name == name) return row.code;  // EventMarker answers its first code
  return std::nullopt;
}

std::string_view EventMarkerName(std::uint8_t code) {
  switch (code) {
    case 223: return "LDIN_S";
    case 224: return "LDIN_E";
    case 225: return "LOUT_S";
    case 226: return "LOUT_E";
    case 227: return "ZLVL_S";
    case 228: return "ZLVL_E";
    case 231: return "SSTP_S";
    case 232: return "SSTP_E";
    case 233: return "RTCT_S";
    case 234: return "RTCT_E";
    case 235: return "PLNG_S";
    case 236: return "PLNG_E";
    default: return {};
  }
}

}  // namespace inc
