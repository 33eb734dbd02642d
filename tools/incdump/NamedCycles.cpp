// Named forms of the cycle, wire EDM and dwell records, e.g.
//   CycleParameters code=1 dwell=0 feed=5 increment=0.25 orient=0 retract=1 rapto=0.1
//   TurningCycleData depth1=2.5 ... leadin=45,0.1 leadout=45,0.1 plunge=0.05 finpas=1 sprpas=0
//   Delay 5 unit=1

#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"
#include "tools/incdump/FormWords.h"
#include "tools/incdump/NamedForms.h"

namespace quorlan::incdump {
namespace {

// Returns the unfinished words and not the line, so that the extended record can add to them. A
// number lost here stays lost in the returned object and still makes the final Line() empty.
FormWords CycleParameterWords(std::string_view name, inc::Bytes p) {
  using P = inc::CycleParametersLayout;
  FormWords w(name);
  w.KeyInteger("code", P::cycleCode(p)).Key("dwell", P::dwell(p)).Key("feed", P::feed(p));
  w.Key("increment", P::increment(p)).Key("orient", P::orientAngle(p)).Key("retract", P::retract(p));
  w.Key("rapto", P::rapidTo(p));
  return w;
}

std::optional<std::string> CycleParameters(std::string_view name, inc::Bytes p) {
  return CycleParameterWords(name, p).Line();
}

// The shared words come first and pullback is appended, so a change to CycleParameterWords changes
// the text of both record types.
std::optional<std::string> CycleParametersExtended(std::string_view name, inc::Bytes p) {
  return CycleParameterWords(name, p).KeyInteger("pullback", inc::CycleParametersExtendedLayout::pullBack(p)).Line();
}

std::optional<std::string> CyclePoint(std::string_view name, inc::Bytes p) {
  using L = inc::CyclePointLayout;
  // The point is positional and feedTo goes under the key depth: a point 1, 2, 3 with feedTo -5
  // gives the words 1 2 3 depth=-5 after the name.
  return FormWords(name).Point(L::point(p)).Key("depth", L::feedTo(p)).Line();
}

std::optional<std::string> CyclePointAxis(std::string_view name, inc::Bytes p) {
  using L = inc::CyclePointAxisLayout;
  return FormWords(name).Point(L::point(p)).Key("depth", L::feedTo(p)).Key("axis", L::axis(p)).Line();
}

std::optional<std::string> ThreadCycle(std::string_view name, inc::Bytes p) {
  using T = inc::ThreadCycleLayout;
  FormWords w(name);
  // flags, repeat and start are written as integers, the other values as reals, so a NaN in one of
  // those others drops the whole line in favour of the generic form.
  w.KeyInteger("flags", T::threadFlags(p)).Key("depth", T::threadDepth(p));
  w.Key("incr1", T::increment1(p)).Key("incr2", T::increment2(p)).Key("tpu", T::threadsPerUnit(p));
  w.Key("angle", T::infeedAngle(p)).KeyInteger("repeat", T::repeatCount(p)).KeyInteger("start", T::startCount(p));
  return w.Key("pullback1", T::pullBack1(p)).Key("pullback2", T::pullBack2(p)).Line();
}

std::optional<std::string> TurningCycleData(std::string_view name, inc::Bytes p) {
  using D = inc::TurningCycleDataLayout;
  FormWords w(name);
  w.Key("depth1", D::depth1(p)).Key("depth2", D::depth2(p)).Key("feed", D::turnFeed(p));
  w.Key("retract", D::retractPlane(p)).Key("rapto", D::rapidPlane(p)).Key("sclear", D::safeClearance(p));
  w.Key("stock1", D::stock1(p)).Key("stock2", D::stock2(p));
  w.Key("cutang", D::cutAngle(p)).Key("retand", D::retractAngle(p));
  // Angle and length share one word, in this order: 45 and 0.1 read leadin=45,0.1. Swapping them
  // would still give a well-formed word, but with the two values exchanged.
  w.KeyDoubles("leadin", {D::leadInAngle(p), D::leadInLength(p)});
  w.KeyDoubles("leadout", {D::leadOutAngle(p), D::leadOutLength(p)});
  w.Key("plunge", D::turnPlungeFeed(p)).KeyInteger("finpas", D::finishPasses(p));
  return w.KeyInteger("sprpas", D::springPasses(p)).Line();
}

std::optional<std::string> WireFlood(std::string_view name, inc::Bytes p) {
  return FormWords(name).Integer(inc::WireFloodLayout::floodLevel(p)).Line();
}

std::optional<std::string> Delay(std::string_view name, inc::Bytes p) {
  using D = inc::DelayLayout;
  // Both values take the integer path, which never sets lost_, so this writer always returns a
  // line; the same holds for WireFlood.
  return FormWords(name).Integer(D::delayValue(p)).KeyInteger("unit", D::delayUnit(p)).Line();
}

std::optional<std::string> WireSettings(std::string_view name, inc::Bytes p) {
  using W = inc::WireSettingsLayout;
  FormWords w(name);
  // All seven values go through the Key overloads for reals, wire included, so a NaN in any one of
  // them loses the line.
  w.Key("power1", W::power1(p)).Key("power2", W::power2(p)).Key("taper", W::wireTaper(p));
  w.Key("spark", W::spark(p)).Key("wire", W::wireOn(p)).Key("compensation", W::compensationValue(p));
  return w.Key("value", W::wireOperationValue(p)).Line();
}

}  // namespace

// Ties each writer to its record type. The words and keys a writer uses have to match what the
// assembler reads: a line that does not give back the record's bytes is refused by Emit when it is
// compared, and the record falls to the generic form.
void AddCycleWriters(NamedWriterTable& table) {
  namespace t = inc::type;
  table.Add(t::CycleParameters, CycleParameters);
  table.Add(t::CycleParametersExtended, CycleParametersExtended);
  // Choose this call only for a writer whose words cover the whole payload. The dump prints a line
  // without assembling it again when NamedLineHoldsEveryByte answers true for the type, so a byte
  // left out there would go unnoticed and the text would assemble into other bytes.
  table.AddWritingEveryByte(t::CyclePoint, CyclePoint);
  table.AddWritingEveryByte(t::CyclePointAxis, CyclePointAxis);
  table.Add(t::ThreadCycle, ThreadCycle);
  table.Add(t::TurningCycleData, TurningCycleData);
  table.Add(t::WireFlood, WireFlood);
  table.Add(t::Delay, Delay);
  table.Add(t::WireSettings, WireSettings);
}

}  // namespace quorlan::incdump
