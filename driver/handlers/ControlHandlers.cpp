// Machine-control records: program stops, coolant, part change, dwell, row
// brackets, the wire EDM records and the event markers.

#include "driver/RecordDispatch.h"
#include "driver/values/ControlValues.h"
#include "inc/RecordTypes.h"
#include "writers/auxiliary/ControlStatements.h"
#include "writers/auxiliary/PartHeader.h"
#include "writers/auxiliary/WireSettings.h"
#include "writers/tools/MachineControl.h"

namespace quorlan::driver {

namespace {

// The coolant records write their fixed words and change no state: a later
// repeated tool change still compares against the last tool change's code.
constexpr std::int32_t kCoolantOffCode = 0;
// HandleCoolantOn passes this same code for every coolant-on record, whatever the last tool change
// asked for.
constexpr std::int32_t kCoolantOnCode = 7;

void HandleStop(Run& run, const IncRecord&) { writers::WriteStop(run.out); }
void HandleOptionalStop(Run& run, const IncRecord&) { writers::WriteOptionalStop(run.out); }
void HandleCoolantOff(Run& run, const IncRecord&) { writers::WriteCoolant(run.out, kCoolantOffCode); }
void HandleCoolantOn(Run& run, const IncRecord&) { writers::WriteCoolant(run.out, kCoolantOnCode); }
void HandlePartChangeOut(Run& run, const IncRecord&) { writers::WritePartChangeOut(run.out); }
void HandlePartChangeIn(Run& run, const IncRecord&) { writers::WritePartChangeIn(run.out); }

template <writers::WireCommand Command>
void HandleWireCommand(Run& run, const IncRecord&) {
  writers::WriteWireCommand(run.out, Command);
}

void HandleWireFlood(Run& run, const IncRecord& record) {
  writers::WriteWireFlood(run.out, DecodeWireFlood(record.payload));
}

void HandleDelay(Run& run, const IncRecord& record) {
  const Delay delay = DecodeDelay(record.payload);
  switch (delay.unit) {
    case 0: writers::WriteDelay(run.out, delay.value); break;
    case 1: writers::WriteDelayRevolutions(run.out, delay.value); break;
    default: break;  // other units have no statement
  }
}

void HandleRowStart(Run& run, const IncRecord&) {
  if (run.settings().rowStartEnd) writers::WriteRowStart(run.out);
}

void HandleRowEnd(Run& run, const IncRecord&) {
  if (run.settings().rowStartEnd) writers::WriteRowEnd(run.out);
}

// The compensation value replaces the register the last tool change brought,
// so later CUTCOM/LEFT and CUTCOM/RIGHT statements carry it.
void HandleWireSettings(Run& run, const IncRecord& record) {
  const WireSettingsRecord wire = DecodeWireSettings(record.payload);
  writers::WriteWireSettings(run.out, run.settings().precision, wire.settings);
  run.loop.compensationRegister = wire.compensationRegister;
}

void HandleEventMarker(Run& run, const IncRecord& record) {
  if (run.settings().eventData) writers::WriteEvent(run.out, inc::EventMarkerName(record.type));
}

}  // namespace

void RegisterControlHandlers(DispatchTable& table) {
  FamilyHandlers<inc::RecordFamily::Control> handlers(table);
  namespace t = inc::type;
  handlers.Set<t::Stop>(&HandleStop);
  handlers.Set<t::OptionalStop>(&HandleOptionalStop);
  handlers.Set<t::CoolantOff>(&HandleCoolantOff);
  handlers.Set<t::CoolantOn>(&HandleCoolantOn);
  handlers.Set<t::PartChangeOut>(&HandlePartChangeOut);
  handlers.Set<t::PartChangeIn>(&HandlePartChangeIn);
  handlers.Set<t::WireThread>(&HandleWireCommand<writers::WireCommand::Thread>);
  handlers.Set<t::WireCut>(&HandleWireCommand<writers::WireCommand::Cut>);
  handlers.Set<t::WireDrill>(&HandleWireCommand<writers::WireCommand::Drill>);
  handlers.Set<t::WireSub>(&HandleWireCommand<writers::WireCommand::Sub>);
  handlers.Set<t::WireFlood>(&HandleWireFlood);
  handlers.Set<t::WireSettings>(&HandleWireSettings);
  handlers.Set<t::Delay>(&HandleDelay);
  handlers.Set<t::RowStart>(&HandleRowStart);
  handlers.Set<t::RowEnd>(&HandleRowEnd);
#define QUORLAN_EVENT_HANDLER_(code, word) handlers.Set<code>(&HandleEventMarker);
  QUORLAN_EVENT_MARKERS(QUORLAN_EVENT_HANDLER_)
#undef QUORLAN_EVENT_HANDLER_
}

}  // namespace quorlan::driver
