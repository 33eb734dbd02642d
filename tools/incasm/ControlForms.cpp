// Forms for the machine-control and wire EDM records:
//
//   Stop, OptionalStop, CoolantOn, CoolantOff, PartChangeOut, PartChangeIn,
//   RowStart, RowEnd, WireThread, WireCut, WireDrill, WireSub
//   WireFlood 2
//   Delay 5 unit=1
//   WireSettings power1=5 power2=2.5 taper=0 spark=12 wire=1 compensation=-2.7 value=2.5

#include "inc/RecordTypes.h"
#include "tools/incasm/Forms.h"

namespace incasm {
namespace {

Form Empty(std::uint8_t type) {
  return [type](const FormArgs&) { return std::vector<FormRecord>{FormRecord{type, {}}}; };
}

std::vector<FormRecord> WireFlood(const FormArgs& a) {
  PayloadBuilder p(4);
  p.I32(0, a.Integer(0));
  return {FormRecord{inc::type::WireFlood, std::move(p.bytes())}};
}

std::vector<FormRecord> Delay(const FormArgs& a) {
  PayloadBuilder p(4);
  p.U16(0, a.Integer(0)).U16(2, a.Integer("unit", 0));
  return {FormRecord{inc::type::Delay, std::move(p.bytes())}};
}

std::vector<FormRecord> WireSettings(const FormArgs& a) {
  PayloadBuilder p(40);
  p.F32(0, a.Number("power1", 0))
      .F32(4, a.Number("power2", 0))
      .F32(8, a.Number("taper", 0))
      .F32(12, a.Number("spark", 0))
      .F32(16, a.Number("wire", 0))
      .F32(20, a.Number("compensation", 0))
      .F32(24, a.Number("value", 0));
  return {FormRecord{inc::type::WireSettings, std::move(p.bytes())}};
}

}  // namespace

void RegisterControlForms(FormTable& table) {
  table.Add("Stop", Empty(inc::type::Stop));
  table.Add("OptionalStop", Empty(inc::type::OptionalStop));
  table.Add("CoolantOn", Empty(inc::type::CoolantOn));
  table.Add("CoolantOff", Empty(inc::type::CoolantOff));
  table.Add("PartChangeOut", Empty(inc::type::PartChangeOut));
  table.Add("PartChangeIn", Empty(inc::type::PartChangeIn));
  table.Add("RowStart", Empty(inc::type::RowStart));
  table.Add("RowEnd", Empty(inc::type::RowEnd));
  table.Add("WireThread", Empty(inc::type::WireThread));
  table.Add("WireCut", Empty(inc::type::WireCut));
  table.Add("WireDrill", Empty(inc::type::WireDrill));
  table.Add("WireSub", Empty(inc::type::WireSub));
  table.Add("WireFlood", WireFlood);
  table.Add("Delay", Delay);
  table.Add("WireSettings", WireSettings);
}

}  // namespace incasm
