// Machine-control records that write a fixed statement, and the wire EDM
// records.

#include <string>

#include "driver/RecordDispatch.h"
#include "inc/RecordTypes.h"
#include "inc/ToolLayouts.h"
#include "writers/auxiliary/WireSettings.h"

namespace {

template <const char* Text>
void WriteFixed(RunState& run, const IncRecord&) {
  run.out().Write(Text);
}

constexpr char kWireThread[] = "WIRE/THREAD";
constexpr char kWireCut[] = "WIRE/CUT";
constexpr char kWireDrill[] = "WIRE/DRILL";
constexpr char kWireSub[] = "WIRE/SUB";
constexpr char kStop[] = "STOP";
constexpr char kOptionalStop[] = "OPSTOP";
constexpr char kCoolantOff[] = "COOLNT/OFF";
constexpr char kCoolantOn[] = "COOLNT/ON";
constexpr char kPartChangeOut[] = "PARTCH/OUT";
constexpr char kPartChangeIn[] = "PARTCH/IN";

void HandleWireFlood(RunState& run, const IncRecord& record) {
  run.out().Write("WIRE/FLOOD," + std::to_string(inc::I32(record.payload, 0)));
}

void HandleDelay(RunState& run, const IncRecord& record) {
  const std::uint16_t value = inc::U16(record.payload, 0);
  const std::uint16_t unit = inc::U16(record.payload, 2);
  if (unit == 0) run.out().Write("DELAY/" + std::to_string(value));
  if (unit == 1) run.out().Write("DELAY/" + std::to_string(value) + ",REV");
}

void HandleRowStart(RunState& run, const IncRecord&) {
  if (run.settings().rowStartEnd) run.out().Write("ROW/START");
}

void HandleRowEnd(RunState& run, const IncRecord&) {
  if (run.settings().rowStartEnd) run.out().Write("ROW/END");
}

// The register replaces the one the last tool change brought, so later
// CUTCOM/LEFT and CUTCOM/RIGHT statements carry it.
void HandleWireSettings(RunState& run, const IncRecord& record) {
  WriteWireSettings(run.context, record.payload);
  inc::WriteLE(std::span<std::uint8_t>(run.loop.lastToolChange), inc::change::compensationRegister,
               WireCompensationRegister(record.payload));
}

}  // namespace

void RegisterControlHandlers(DispatchTable& table) {
  table.Set(inc::type::WireSettings, &HandleWireSettings);
  table.Set(inc::type::WireThread, &WriteFixed<kWireThread>);
  table.Set(inc::type::WireCut, &WriteFixed<kWireCut>);
  table.Set(inc::type::WireDrill, &WriteFixed<kWireDrill>);
  table.Set(inc::type::WireSub, &WriteFixed<kWireSub>);
  table.Set(inc::type::WireFlood, &HandleWireFlood);
  table.Set(inc::type::Delay, &HandleDelay);
  table.Set(inc::type::Stop, &WriteFixed<kStop>);
  table.Set(inc::type::OptionalStop, &WriteFixed<kOptionalStop>);
  table.Set(inc::type::CoolantOff, &WriteFixed<kCoolantOff>);
  table.Set(inc::type::CoolantOn, &WriteFixed<kCoolantOn>);
  table.Set(inc::type::PartChangeOut, &WriteFixed<kPartChangeOut>);
  table.Set(inc::type::PartChangeIn, &WriteFixed<kPartChangeIn>);
  table.Set(inc::type::RowEnd, &HandleRowEnd);
  table.Set(inc::type::RowStart, &HandleRowStart);
}
