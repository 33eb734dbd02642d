#pragma once
// The record types the converter knows: code, name, payload length and how a
// wrong length is treated. The dispatch loop, the fixture assembler and the
// dumper share this one table.

#include <cstdint>
#include <optional>
#include <string_view>

namespace inc {

/// How the dispatch loop frames a record's payload.
enum class PayloadCheck : std::uint8_t {
  Unknown,   ///< not in the table: skipped whole
  Fixed,     ///< E: exact length, else "Invalid INC record encountered"
  Checked,   ///< M: exact length, else message 104 and the run ends
  None,      ///< -: no payload is read, the length byte is not looked at
  Text,      ///< T: the whole payload is read
  ScanOnly,  ///< read only by the lookahead scans; the loop skips it
  Variable,  ///< TurningCycleData: its handler reads or skips it itself
};

struct RecordTypeInfo {
  std::string_view name;  ///< empty for unknown codes
  std::uint16_t payloadBytes = 0;
  PayloadCheck check = PayloadCheck::Unknown;
};

/// The type table entry for one code; unknown codes answer a default entry.
const RecordTypeInfo& RecordType(std::uint8_t code);

/// The code of a record name of the table ("FeedPoint" gives 1).
std::optional<std::uint8_t> RecordCodeByName(std::string_view name);

/// The event name of an EventMarker code (223 to 228, 231 to 236), else empty.
std::string_view EventMarkerName(std::uint8_t code);

namespace type {
inline constexpr std::uint8_t RapidPoint = 0, FeedPoint = 1, ArcCW = 2, ArcCCW = 3, WireSettings = 4, MillToolShort = 7,
                              ToolDefinition = 8, LatheToolShort = 9, LatheToolDefinition = 10, PlungePoint = 11,
                              PlungeArcCW = 12, PlungeArcCCW = 13, RapidPointNormal = 14, FeedPointNormal = 15,
                              PlungePointNormal = 16, SimpleToolDefinition = 17, CurveHeader = 20, CurveKnot = 21,
                              CurveControlPoint = 22, CutcomOffPoint = 40, CutcomLeftPoint = 41, CutcomRightPoint = 42,
                              CutcomOffPointAxis = 50, CutcomLeftPointAxis = 51, CutcomRightPointAxis = 52,
                              WireThread = 53, WireCut = 54, WireDrill = 55, WireSub = 56, WireFlood = 57,
                              Thickness1 = 59, Thickness2 = 60, Thickness3 = 61, CycleOff = 80, CycleParameters = 81,
                              CyclePoint = 82, CycleParametersExtended = 83, ThreadCycle = 84, Delay = 85,
                              RapidPointAxis = 100, FeedPointAxis = 101, PlungePointAxis = 111,
                              RapidPointAxisNormal = 114, FeedPointAxisNormal = 115, PlungePointAxisNormal = 116,
                              MultiAxisCurveHeader = 120, CurveControlPointAxis = 122, Stop = 130, OptionalStop = 131,
                              CoolantOff = 132, CoolantOn = 133, PartChangeOut = 140, PartChangeIn = 141,
                              CyclePointAxis = 182, ToolChange = 199, ToolChangeShort = 201, MultaxOn = 202,
                              MultaxOff = 203, CuttingFeed = 204, PlungeFeed = 205, CoordinateSystem = 206,
                              RotaryAxis = 207, ConstructionView = 208, PrintText = 210, RawText = 211,
                              DeferredText = 213, ToolText = 214, RowEnd = 220, RowStart = 222, StockSetup = 230,
                              SpindleSpeed = 237, HighFeed = 238, StockSetupExtended = 239, Operation = 243, Text = 244,
                              TurningCycleData = 245, ShapeStart = 247, ShapeEnd = 248;
}  // namespace type

}  // namespace inc
