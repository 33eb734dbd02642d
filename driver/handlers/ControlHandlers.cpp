// Machine-control records: program stops, coolant, part change, dwell, row
// brackets, the wire EDM records and the spindle speed record.

#include "context/NumberConversions.h"
#include "driver/RecordDispatch.h"
#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"
#include "inc/ToolRecords.h"
#include "writers/auxiliary/ControlStatements.h"
#include "writers/auxiliary/WireSettings.h"
#include "writers/tools/MachineControl.h"

namespace {

// The coolant records write their fixed words and change no state: a later
// repeated tool change still compares against the last tool change's code.
constexpr std::int32_t kCoolantOffCode = 0;
constexpr std::int32_t kCoolantOnCode = 7;

void HandleStop(Run& run, const IncRecord&) { WriteStop(run.out); }
void HandleOptionalStop(Run& run, const IncRecord&) { WriteOptionalStop(run.out); }
void HandleCoolantOff(Run& run, const IncRecord&) { WriteCoolant(run.out, kCoolantOffCode); }
void HandleCoolantOn(Run& run, const IncRecord&) { WriteCoolant(run.out, kCoolantOnCode); }
void HandlePartChangeOut(Run& run, const IncRecord&) { WritePartChangeOut(run.out); }
void HandlePartChangeIn(Run& run, const IncRecord&) { WritePartChangeIn(run.out); }

template <WireCommand Command>
void HandleWireCommand(Run& run, const IncRecord&) {
  WriteWireCommand(run.out, Command);
}

void HandleWireFlood(Run& run, const IncRecord& record) {
  WriteWireFlood(run.out, inc::WireFloodLayout::floodLevel(record.payload));
}

void HandleDelay(Run& run, const IncRecord& record) {
  using Delay = inc::DelayLayout;
  const std::uint16_t value = Delay::delayValue(record.payload);
  switch (Delay::delayUnit(record.payload)) {
    case 0: WriteDelay(run.out, value); break;
    case 1: WriteDelayRevolutions(run.out, value); break;
    default: break;  // other units have no statement
  }
}

void HandleRowStart(Run& run, const IncRecord&) {
  if (run.settings().rowStartEnd) WriteRowStart(run.out);
}

void HandleRowEnd(Run& run, const IncRecord&) {
  if (run.settings().rowStartEnd) WriteRowEnd(run.out);
}

// The compensation value replaces the register the last tool change brought,
// so later CUTCOM/LEFT and CUTCOM/RIGHT statements carry it.
void HandleWireSettings(Run& run, const IncRecord& record) {
  WriteWireSettings(run.out, run.settings().precision, record.payload);
  const float compensation = inc::WireSettingsLayout::compensationValue(record.payload);
  inc::ToolChangeLayout::compensationRegister.Put(run.loop.lastToolChange, TruncatedToInt32(compensation));
}

void HandleSpindleSpeed(Run& run, const IncRecord& record) {
  const std::int32_t speed = inc::SpindleSpeedLayout::spindleSpeed(record.payload);
  LoopState& loop = run.loop;
  if (loop.suppressRepeatedSpindle) {
    if (SpindleMagnitude(speed) == SpindleMagnitude(loop.lastSpindleSpeed)) return;
    loop.lastSpindleSpeed = static_cast<std::int16_t>(speed);
  }
  WriteSpindleSpeed(run.out, speed);
}

}  // namespace

void RegisterControlHandlers(DispatchTable& table) {
  namespace t = inc::type;
  table.Set(t::Stop, &HandleStop);
  table.Set(t::OptionalStop, &HandleOptionalStop);
  table.Set(t::CoolantOff, &HandleCoolantOff);
  table.Set(t::CoolantOn, &HandleCoolantOn);
  table.Set(t::PartChangeOut, &HandlePartChangeOut);
  table.Set(t::PartChangeIn, &HandlePartChangeIn);
  table.Set(t::WireThread, &HandleWireCommand<WireCommand::Thread>);
  table.Set(t::WireCut, &HandleWireCommand<WireCommand::Cut>);
  table.Set(t::WireDrill, &HandleWireCommand<WireCommand::Drill>);
  table.Set(t::WireSub, &HandleWireCommand<WireCommand::Sub>);
  table.Set(t::WireFlood, &HandleWireFlood);
  table.Set(t::WireSettings, &HandleWireSettings);
  table.Set(t::Delay, &HandleDelay);
  table.Set(t::RowStart, &HandleRowStart);
  table.Set(t::RowEnd, &HandleRowEnd);
  table.Set(t::SpindleSpeed, &HandleSpindleSpeed);
}
