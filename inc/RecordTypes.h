#pragma once
// The record types the converter knows, one row each in the table below:
// code, name, payload layout, how the dispatch loop frames the payload, and
// the family (which handlers take the record, and how the statistics count
// it). The type constants, the loop's framing, the check that each handler
// is registered in its own family (and a test that every dispatched type has
// one), the dumper's fields, and the named forms the assembler reads and the
// dumper writes (from the layouts' form words) all come from this table.
// Adding a record type is one row here, its layout, its decoder
// (driver/values) and its handler.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "inc/Field.h"
#include "inc/MotionRecords.h"
#include "inc/SetupRecords.h"
#include "inc/ToolRecords.h"

namespace quorlan::inc {

/// How the dispatch loop frames a record's payload.
enum class PayloadCheck : std::uint8_t {
  Unknown,   ///< not in the table: skipped whole
  Fixed,     ///< exact length, else "Invalid INC record encountered"
  Checked,   ///< exact length, else message 104 and the run ends
  None,      ///< no payload is read, the length byte is not looked at
  Text,      ///< the whole payload is read
  ScanOnly,  ///< read only by the lookahead scans; the loop skips it
  Variable,  ///< TurningCycleData: its handler reads or skips it itself
};

/// Which handlers take a record type; the statistics count by it too.
enum class RecordFamily : std::uint8_t { Unknown, Motion, Tools, Cycles, Setup, Texts, Control };

// X(code, Name, Layout, PayloadCheck, RecordFamily), in code order.
#define QUORLAN_RECORD_TYPES(X)                                                  \
  X(0, RapidPoint, PointLayout, Fixed, Motion)                                   \
  X(1, FeedPoint, PointLayout, Fixed, Motion)                                    \
  X(2, ArcCW, ArcLayout, Fixed, Motion)                                          \
  X(3, ArcCCW, ArcLayout, Fixed, Motion)                                         \
  X(4, WireSettings, WireSettingsLayout, Checked, Control)                       \
  X(7, MillToolShort, MillToolShortLayout, Fixed, Tools)                         \
  X(8, ToolDefinition, MillToolLayout, Fixed, Tools)                             \
  X(9, LatheToolShort, LatheToolShortLayout, Fixed, Tools)                       \
  X(10, LatheToolDefinition, LatheToolLayout, Fixed, Tools)                      \
  X(11, PlungePoint, PointLayout, Fixed, Motion)                                 \
  X(12, PlungeArcCW, ArcLayout, Fixed, Motion)                                   \
  X(13, PlungeArcCCW, ArcLayout, Fixed, Motion)                                  \
  X(14, RapidPointNormal, PointNormalLayout, Fixed, Motion)                      \
  X(15, FeedPointNormal, PointNormalLayout, Fixed, Motion)                       \
  X(16, PlungePointNormal, PointNormalLayout, Fixed, Motion)                     \
  X(17, SimpleToolDefinition, MillToolLayout, Fixed, Tools)                      \
  X(20, CurveHeader, CurveHeaderLayout, Fixed, Setup)                            \
  X(21, CurveKnot, CurveKnotLayout, Fixed, Setup)                                \
  X(22, CurveControlPoint, CurveControlPointLayout, Fixed, Setup)                \
  X(40, CutcomOffPoint, PointLayout, Fixed, Motion)                              \
  X(41, CutcomLeftPoint, PointLayout, Fixed, Motion)                             \
  X(42, CutcomRightPoint, PointLayout, Fixed, Motion)                            \
  X(50, CutcomOffPointAxis, PointAxisLayout, Fixed, Motion)                      \
  X(51, CutcomLeftPointAxis, PointAxisLayout, Fixed, Motion)                     \
  X(52, CutcomRightPointAxis, PointAxisLayout, Fixed, Motion)                    \
  X(53, WireThread, NoPayloadLayout, None, Control)                              \
  X(54, WireCut, NoPayloadLayout, None, Control)                                 \
  X(55, WireDrill, NoPayloadLayout, None, Control)                               \
  X(56, WireSub, NoPayloadLayout, None, Control)                                 \
  X(57, WireFlood, WireFloodLayout, Fixed, Control)                              \
  X(59, Thickness1, ThicknessLayout, Fixed, Setup)                               \
  X(60, Thickness2, ThicknessLayout, ScanOnly, Setup)                            \
  X(61, Thickness3, ThicknessLayout, ScanOnly, Setup)                            \
  X(80, CycleOff, NoPayloadLayout, None, Cycles)                                 \
  X(81, CycleParameters, CycleParametersLayout, Checked, Cycles)                 \
  X(82, CyclePoint, CyclePointLayout, Fixed, Cycles)                             \
  X(83, CycleParametersExtended, CycleParametersExtendedLayout, Checked, Cycles) \
  X(84, ThreadCycle, ThreadCycleLayout, Checked, Cycles)                         \
  X(85, Delay, DelayLayout, Fixed, Control)                                      \
  X(100, RapidPointAxis, PointAxisLayout, Checked, Motion)                       \
  X(101, FeedPointAxis, PointAxisLayout, Fixed, Motion)                          \
  X(111, PlungePointAxis, PointAxisLayout, Fixed, Motion)                        \
  X(114, RapidPointAxisNormal, PointAxisNormalLayout, Fixed, Motion)             \
  X(115, FeedPointAxisNormal, PointAxisNormalLayout, Fixed, Motion)              \
  X(116, PlungePointAxisNormal, PointAxisNormalLayout, Fixed, Motion)            \
  X(120, MultiAxisCurveHeader, CurveHeaderLayout, Fixed, Setup)                  \
  X(122, CurveControlPointAxis, CurveControlPointAxisLayout, Fixed, Setup)       \
  X(130, Stop, NoPayloadLayout, None, Control)                                   \
  X(131, OptionalStop, NoPayloadLayout, None, Control)                           \
  X(132, CoolantOff, NoPayloadLayout, None, Control)                             \
  X(133, CoolantOn, NoPayloadLayout, None, Control)                              \
  X(140, PartChangeOut, NoPayloadLayout, None, Control)                          \
  X(141, PartChangeIn, NoPayloadLayout, None, Control)                           \
  X(182, CyclePointAxis, CyclePointAxisLayout, Fixed, Cycles)                    \
  X(199, ToolChange, ToolChangeLayout, Fixed, Tools)                             \
  X(201, ToolChangeShort, ToolChangeShortLayout, Fixed, Tools)                   \
  X(202, MultaxOn, NoPayloadLayout, None, Motion)                                \
  X(203, MultaxOff, NoPayloadLayout, None, Motion)                               \
  X(204, CuttingFeed, FeedLayout, Fixed, Motion)                                 \
  X(205, PlungeFeed, FeedLayout, Fixed, Motion)                                  \
  X(206, CoordinateSystem, CoordinateSystemLayout, Fixed, Setup)                 \
  X(207, RotaryAxis, RotaryAxisLayout, Checked, Motion)                          \
  X(208, ConstructionView, ConstructionViewLayout, Fixed, Setup)                 \
  X(210, PrintText, NoPayloadLayout, Text, Texts)                                \
  X(211, RawText, NoPayloadLayout, Text, Texts)                                  \
  X(213, DeferredText, NoPayloadLayout, Text, Texts)                             \
  X(214, ToolText, NoPayloadLayout, ScanOnly, Tools)                             \
  X(220, RowEnd, NoPayloadLayout, None, Control)                                 \
  X(222, RowStart, NoPayloadLayout, None, Control)                               \
  X(230, StockSetup, StockSetupLayout, Fixed, Setup)                             \
  X(237, SpindleSpeed, SpindleSpeedLayout, Fixed, Tools)                         \
  X(238, HighFeed, HighFeedLayout, Fixed, Motion)                                \
  X(239, StockSetupExtended, StockSetupExtendedLayout, Fixed, Setup)             \
  X(243, Operation, OperationLayout, Fixed, Setup)                               \
  X(244, Text, NoPayloadLayout, ScanOnly, Texts)                                 \
  X(245, TurningCycleData, TurningCycleDataLayout, Variable, Cycles)             \
  X(247, ShapeStart, NoPayloadLayout, None, Cycles)                              \
  X(248, ShapeEnd, NoPayloadLayout, None, Cycles)

// The record type EventMarker, one code per event: E(code, event word).
// Payload-less and framed like the control records.
#define QUORLAN_EVENT_MARKERS(E) \
  E(223, LDIN_S)                 \
  E(224, LDIN_E)                 \
  E(225, LOUT_S)                 \
  E(226, LOUT_E)                 \
  E(227, ZLVL_S)                 \
  E(228, ZLVL_E)                 \
  E(231, SSTP_S)                 \
  E(232, SSTP_E)                 \
  E(233, RTCT_S)                 \
  E(234, RTCT_E)                 \
  E(235, PLNG_S)                 \
  E(236, PLNG_E)

namespace type {
#define QUORLAN_TYPE_CONSTANT_(code, Name, Layout, check, family) inline constexpr std::uint8_t Name = code;
QUORLAN_RECORD_TYPES(QUORLAN_TYPE_CONSTANT_)
#undef QUORLAN_TYPE_CONSTANT_
}  // namespace type

struct RecordTypeInfo {
  std::string_view name;  ///< empty for unknown codes
  std::uint16_t payloadBytes = 0;
  PayloadCheck check = PayloadCheck::Unknown;
  RecordFamily family = RecordFamily::Unknown;
  std::span<const AnyField> fields;  ///< the layout's fields, in the order listed
  std::string_view eventWord;        ///< of an EventMarker code, else empty
};

namespace detail {
constexpr std::array<RecordTypeInfo, 256> BuildRecordTable() {
  std::array<RecordTypeInfo, 256> table{};
#define QUORLAN_TABLE_ROW_(code, Name, Layout, check, family) \
  table[code] = {#Name, Layout::kBytes, PayloadCheck::check, RecordFamily::family, Layout::kFields, {}};
  QUORLAN_RECORD_TYPES(QUORLAN_TABLE_ROW_)
#undef QUORLAN_TABLE_ROW_
#define QUORLAN_EVENT_ROW_(code, word) \
  table[code] = {"EventMarker", 0, PayloadCheck::None, RecordFamily::Control, NoPayloadLayout::kFields, #word};
  QUORLAN_EVENT_MARKERS(QUORLAN_EVENT_ROW_)
#undef QUORLAN_EVENT_ROW_
  return table;
}
inline constexpr std::array<RecordTypeInfo, 256> kRecordTable = BuildRecordTable();
}  // namespace detail

/// The table entry for one code; unknown codes answer an empty entry.
constexpr const RecordTypeInfo& RecordType(std::uint8_t code) { return detail::kRecordTable[code]; }

/// The code of a record name of the table ("FeedPoint" gives 1; "EventMarker"
/// its first code).
std::optional<std::uint8_t> RecordCodeByName(std::string_view name);

/// The event word of an EventMarker code ("LDIN_S"), else empty.
constexpr std::string_view EventMarkerName(std::uint8_t code) { return RecordType(code).eventWord; }

}  // namespace quorlan::inc
