// Forms for the machine-control and wire EDM records:
//
//   Stop, OptionalStop, CoolantOn, CoolantOff, PartChangeOut, PartChangeIn,
//   RowStart, RowEnd, WireThread, WireCut, WireDrill, WireSub
//   WireFlood 2
//   Delay 5 unit=1
//   WireSettings power1=5 power2=2.5 taper=0 spark=12 wire=1 compensation=-2.7 value=2.5

#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"
#include "tools/incasm/Forms.h"

namespace quorlan::incasm {
namespace {

// The form outlives this call inside the table, so it holds type by copy. It ignores its arguments
// and gives one record without a payload, for which PutRecord writes length byte 0 unless length=
// says otherwise.
Form Empty(std::uint8_t type) {
  return [type](const FormArgs&) { return std::vector<FormRecord>{FormRecord{type, {}}}; };
}

std::vector<FormRecord> WireFlood(const FormArgs& a) {
  PayloadBuilder p(inc::WireFloodLayout::kBytes);
  // The level is positional and required: without it FormArgs::at throws.
  p.Put(inc::WireFloodLayout::floodLevel, a.Integer(0));
  return {FormRecord{inc::type::WireFlood, std::move(p.bytes())}};
}

std::vector<FormRecord> Delay(const FormArgs& a) {
  using D = inc::DelayLayout;
  PayloadBuilder p(D::kBytes);
  // The delay value must be given, while the unit falls back to 0: "Delay 5" stores 5 and 0.
  p.Put(D::delayValue, a.Integer(0)).Put(D::delayUnit, a.Integer("unit", 0));
  return {FormRecord{inc::type::Delay, std::move(p.bytes())}};
}

std::vector<FormRecord> WireSettings(const FormArgs& a) {
  using W = inc::WireSettingsLayout;
  PayloadBuilder p(W::kBytes);
  // Each setting is optional and falls back to 0, so a fixture names just the ones it is about.
  p.Put(W::power1, a.Number("power1", 0))
      .Put(W::power2, a.Number("power2", 0))
      .Put(W::wireTaper, a.Number("taper", 0))
      .Put(W::spark, a.Number("spark", 0))
      .Put(W::wireOn, a.Number("wire", 0))
      .Put(W::compensationValue, a.Number("compensation", 0))
      .Put(W::wireOperationValue, a.Number("value", 0));
  return {FormRecord{inc::type::WireSettings, std::move(p.bytes())}};
}

}  // namespace

void RegisterControlForms(FormTable& table) {
  // In these lines the type appears twice: the first picks the name the form is found under, the
  // second is the type byte written. The two must agree, or a statement would produce another
  // record than its name says.
  table.Add(inc::type::Stop, Empty(inc::type::Stop));
  table.Add(inc::type::OptionalStop, Empty(inc::type::OptionalStop));
  table.Add(inc::type::CoolantOn, Empty(inc::type::CoolantOn));
  table.Add(inc::type::CoolantOff, Empty(inc::type::CoolantOff));
  table.Add(inc::type::PartChangeOut, Empty(inc::type::PartChangeOut));
  table.Add(inc::type::PartChangeIn, Empty(inc::type::PartChangeIn));
  table.Add(inc::type::RowStart, Empty(inc::type::RowStart));
  table.Add(inc::type::RowEnd, Empty(inc::type::RowEnd));
  table.Add(inc::type::WireThread, Empty(inc::type::WireThread));
  table.Add(inc::type::WireCut, Empty(inc::type::WireCut));
  table.Add(inc::type::WireDrill, Empty(inc::type::WireDrill));
  table.Add(inc::type::WireSub, Empty(inc::type::WireSub));
  table.Add(inc::type::WireFlood, WireFlood);
  table.Add(inc::type::Delay, Delay);
  table.Add(inc::type::WireSettings, WireSettings);
}

}  // namespace quorlan::incasm
