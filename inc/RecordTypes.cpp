#include "inc/RecordTypes.h"

#include <array>

#include "inc/MotionRecords.h"
#include "inc/SetupRecords.h"
#include "inc/ToolRecords.h"

namespace inc {
namespace {

using enum PayloadCheck;

struct Row {
  std::uint8_t code;
  RecordTypeInfo info;
};

constexpr Row kRows[] = {
    {0, {"RapidPoint", PointLayout::kBytes, Fixed}},
    {1, {"FeedPoint", PointLayout::kBytes, Fixed}},
    {2, {"ArcCW", ArcLayout::kBytes, Fixed}},
    {3, {"ArcCCW", ArcLayout::kBytes, Fixed}},
    {4, {"WireSettings", WireSettingsLayout::kBytes, Checked}},
    {7, {"MillToolShort", MillToolShortLayout::kBytes, Fixed}},
    {8, {"ToolDefinition", MillToolLayout::kBytes, Fixed}},
    {9, {"LatheToolShort", LatheToolShortLayout::kBytes, Fixed}},
    {10, {"LatheToolDefinition", LatheToolLayout::kBytes, Fixed}},
    {11, {"PlungePoint", PointLayout::kBytes, Fixed}},
    {12, {"PlungeArcCW", ArcLayout::kBytes, Fixed}},
    {13, {"PlungeArcCCW", ArcLayout::kBytes, Fixed}},
    {14, {"RapidPointNormal", PointNormalLayout::kBytes, Fixed}},
    {15, {"FeedPointNormal", PointNormalLayout::kBytes, Fixed}},
    {16, {"PlungePointNormal", PointNormalLayout::kBytes, Fixed}},
    {17, {"SimpleToolDefinition", MillToolLayout::kBytes, Fixed}},
    {20, {"CurveHeader", CurveHeaderLayout::kBytes, Fixed}},
    {21, {"CurveKnot", CurveKnotLayout::kBytes, Fixed}},
    {22, {"CurveControlPoint", CurveControlPointLayout::kBytes, Fixed}},
    {40, {"CutcomOffPoint", PointLayout::kBytes, Fixed}},
    {41, {"CutcomLeftPoint", PointLayout::kBytes, Fixed}},
    {42, {"CutcomRightPoint", PointLayout::kBytes, Fixed}},
    {50, {"CutcomOffPointAxis", PointAxisLayout::kBytes, Fixed}},
    {51, {"CutcomLeftPointAxis", PointAxisLayout::kBytes, Fixed}},
    {52, {"CutcomRightPointAxis", PointAxisLayout::kBytes, Fixed}},
    {53, {"WireThread", 0, None}},
    {54, {"WireCut", 0, None}},
    {55, {"WireDrill", 0, None}},
    {56, {"WireSub", 0, None}},
    {57, {"WireFlood", WireFloodLayout::kBytes, Fixed}},
    {59, {"Thickness1", ThicknessLayout::kBytes, Fixed}},
    {60, {"Thickness2", ThicknessLayout::kBytes, ScanOnly}},
    {61, {"Thickness3", ThicknessLayout::kBytes, ScanOnly}},
    {80, {"CycleOff", 0, None}},
    {81, {"CycleParameters", CycleParametersLayout::kBytes, Checked}},
    {82, {"CyclePoint", CyclePointLayout::kBytes, Fixed}},
    {83, {"CycleParametersExtended", CycleParametersExtendedLayout::kBytes, Checked}},
    {84, {"ThreadCycle", ThreadCycleLayout::kBytes, Checked}},
    {85, {"Delay", DelayLayout::kBytes, Fixed}},
    {100, {"RapidPointAxis", PointAxisLayout::kBytes, Checked}},
    {101, {"FeedPointAxis", PointAxisLayout::kBytes, Fixed}},
    {111, {"PlungePointAxis", PointAxisLayout::kBytes, Fixed}},
    {114, {"RapidPointAxisNormal", PointAxisNormalLayout::kBytes, Fixed}},
    {115, {"FeedPointAxisNormal", PointAxisNormalLayout::kBytes, Fixed}},
    {116, {"PlungePointAxisNormal", PointAxisNormalLayout::kBytes, Fixed}},
    {120, {"MultiAxisCurveHeader", CurveHeaderLayout::kBytes, Fixed}},
    {122, {"CurveControlPointAxis", CurveControlPointAxisLayout::kBytes, Fixed}},
    {130, {"Stop", 0, None}},
    {131, {"OptionalStop", 0, None}},
    {132, {"CoolantOff", 0, None}},
    {133, {"CoolantOn", 0, None}},
    {140, {"PartChangeOut", 0, None}},
    {141, {"PartChangeIn", 0, None}},
    {182, {"CyclePointAxis", CyclePointAxisLayout::kBytes, Fixed}},
    {199, {"ToolChange", ToolChangeLayout::kBytes, Fixed}},
    {201, {"ToolChangeShort", ToolChangeShortLayout::kBytes, Fixed}},
    {202, {"MultaxOn", 0, None}},
    {203, {"MultaxOff", 0, None}},
    {204, {"CuttingFeed", FeedLayout::kBytes, Fixed}},
    {205, {"PlungeFeed", FeedLayout::kBytes, Fixed}},
    {206, {"CoordinateSystem", CoordinateSystemLayout::kBytes, Fixed}},
    {207, {"RotaryAxis", RotaryAxisLayout::kBytes, Checked}},
    {208, {"ConstructionView", ConstructionViewLayout::kBytes, Fixed}},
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
    {230, {"StockSetup", StockSetupLayout::kBytes, Fixed}},
    {231, {"EventMarker", 0, None}},
    {232, {"EventMarker", 0, None}},
    {233, {"EventMarker", 0, None}},
    {234, {"EventMarker", 0, None}},
    {235, {"EventMarker", 0, None}},
    {236, {"EventMarker", 0, None}},
    {237, {"SpindleSpeed", SpindleSpeedLayout::kBytes, Fixed}},
    {238, {"HighFeed", HighFeedLayout::kBytes, Fixed}},
    {239, {"StockSetupExtended", StockSetupExtendedLayout::kBytes, Fixed}},
    {243, {"Operation", OperationLayout::kBytes, Fixed}},
    {244, {"Text", 0, ScanOnly}},
    {245, {"TurningCycleData", TurningCycleDataLayout::kBytes, Variable}},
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
