// Forms for hole cycles, the threading cycle and the turning-cycle data:
//
//   CycleParameters code=1 dwell=0 feed=5 increment=0.25 orient=0 retract=1 rapto=0.1
//   CycleParametersExtended code=1 ... pullback=0
//   CyclePoint 1 2 0 depth=-0.5
//   CyclePointAxis 1 2 0 depth=-0.5 axis=0,0,1
//   CycleOff
//   ThreadCycle flags=0 depth=0.5 incr1=0.1 incr2=0.05 tpu=8 angle=29.5 repeat=2 start=3
//               pullback1=1 pullback2=2
//   TurningCycleData depth1=2.5 depth2=0.25 feed=0.01 retract=... rapto=... sclear=...
//                    stock1=... stock2=... cutang=... retand=... leadin=angle,length
//                    leadout=angle,length plunge=... finpas=1 sprpas=0
//   ShapeStart / ShapeEnd

#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"
#include "tools/incasm/Assembler.h"
#include "tools/incasm/Forms.h"

namespace quorlan::incasm {
namespace {

// Moves the bytes out of the caller's builder, so the builder must not be used afterwards. It is
// taken by reference, which is why callers keep it in a named variable.
std::vector<FormRecord> One(std::uint8_t type, PayloadBuilder& payload) {
  return {FormRecord{type, std::move(payload.bytes())}};
}

// Fills the fields that the short and the extended record share. The size comes from the caller,
// but the fields are those of the short layout, so the extended layout has to keep these fields in
// the same places.
PayloadBuilder CycleParameterPayload(const FormArgs& a, std::size_t size) {
  using P = inc::CycleParametersLayout;
  PayloadBuilder p(size);
  p.Put(P::cycleCode, a.Integer("code", 0))
      .Put(P::dwell, a.Number("dwell", 0))
      .Put(P::feed, a.Number("feed", 0))
      .Put(P::increment, a.Number("increment", 0))
      .Put(P::orientAngle, a.Number("orient", 0))
      .Put(P::retract, a.Number("retract", 0))
      .Put(P::rapidTo, a.Number("rapto", 0));
  return p;
}

std::vector<FormRecord> ShortParameters(const FormArgs& a) {
  // Must be sized with the short layout's kBytes, as the shared function does not choose a size
  // itself.
  PayloadBuilder p = CycleParameterPayload(a, inc::CycleParametersLayout::kBytes);
  return One(inc::type::CycleParameters, p);
}

std::vector<FormRecord> ExtendedParameters(const FormArgs& a) {
  using P = inc::CycleParametersExtendedLayout;
  // Sized for the extended layout from the start, so that there is room for the pull-back field
  // added next.
  PayloadBuilder p = CycleParameterPayload(a, P::kBytes);
  p.Put(P::pullBack, a.Integer("pullback", 0));
  return One(inc::type::CycleParametersExtended, p);
}

// Layout must offer kBytes, point and feedTo. Both point records go through here with their own
// layout, so the offsets may differ between them.
template <typename Layout>
PayloadBuilder PointPayload(const FormArgs& a) {
  PayloadBuilder p(Layout::kBytes);
  // The three coordinates are positional and required: "CyclePoint 1 2" fails at index 2 with
  // "expects at least 3 arguments, has 2". The depth is optional.
  p.Put(Layout::point, std::vector<double>{a.Number(0), a.Number(1), a.Number(2)});
  p.Put(Layout::feedTo, a.Number("depth", 0));
  return p;
}

std::vector<FormRecord> Point(const FormArgs& a) {
  PayloadBuilder p = PointPayload<inc::CyclePointLayout>(a);
  return One(inc::type::CyclePoint, p);
}

std::vector<FormRecord> PointAxis(const FormArgs& a) {
  using L = inc::CyclePointAxisLayout;
  PayloadBuilder p = PointPayload<L>(a);
  // Without axis= the Z direction 0,0,1 is used. A given axis needs exactly three numbers, so
  // axis=0,1 is an error rather than being filled up.
  p.Put(L::axis, a.Numbers("axis", {0, 0, 1}, 3));
  return One(inc::type::CyclePointAxis, p);
}

std::vector<FormRecord> Thread(const FormArgs& a) {
  using T = inc::ThreadCycleLayout;
  PayloadBuilder p(T::kBytes);
  // Flags, repeat and start are read as integers and the others as real numbers; a key left out
  // gives 0.
  p.Put(T::threadFlags, a.Integer("flags", 0))
      .Put(T::threadDepth, a.Number("depth", 0))
      .Put(T::increment1, a.Number("incr1", 0))
      .Put(T::increment2, a.Number("incr2", 0))
      .Put(T::threadsPerUnit, a.Number("tpu", 0))
      .Put(T::infeedAngle, a.Number("angle", 0))
      .Put(T::repeatCount, a.Integer("repeat", 0))
      .Put(T::startCount, a.Integer("start", 0))
      .Put(T::pullBack1, a.Number("pullback1", 0))
      .Put(T::pullBack2, a.Number("pullback2", 0));
  return One(inc::type::ThreadCycle, p);
}

void PutPair(PayloadBuilder& p, const FormArgs& a, const std::string& key, const inc::Field<double>& first,
             const inc::Field<double>& second) {
  // The count of 2 is enforced by Numbers, so pair[1] exists below. leadin=45,0.1 puts 45 in first
  // and 0.1 in second; a missing key puts 0 in both.
  const std::vector<double> pair = a.Numbers(key, {0, 0}, 2);
  p.Put(first, pair[0]).Put(second, pair[1]);
}

std::vector<FormRecord> TurningData(const FormArgs& a) {
  using D = inc::TurningCycleDataLayout;
  PayloadBuilder p(D::kBytes);
  p.Put(D::depth1, a.Number("depth1", 0))
      .Put(D::depth2, a.Number("depth2", 0))
      .Put(D::turnFeed, a.Number("feed", 0))
      .Put(D::retractPlane, a.Number("retract", 0))
      .Put(D::rapidPlane, a.Number("rapto", 0))
      .Put(D::safeClearance, a.Number("sclear", 0))
      .Put(D::stock1, a.Number("stock1", 0))
      .Put(D::stock2, a.Number("stock2", 0))
      .Put(D::cutAngle, a.Number("cutang", 0))
      .Put(D::retractAngle, a.Number("retand", 0));
  // Each lead takes its angle and length from one key, in that order, so neither can be given
  // alone.
  PutPair(p, a, "leadin", D::leadInAngle, D::leadInLength);
  PutPair(p, a, "leadout", D::leadOutAngle, D::leadOutLength);
  p.Put(D::turnPlungeFeed, a.Number("plunge", 0))
      .Put(D::finishPasses, a.Integer("finpas", 0))
      .Put(D::springPasses, a.Integer("sprpas", 0));
  return One(inc::type::TurningCycleData, p);
}

// Holds the type by copy, since the returned form is called after this function has ended.
Form Empty(std::uint8_t type) {
  return [type](const FormArgs&) { return std::vector<FormRecord>{FormRecord{type, {}}}; };
}

}  // namespace

// Each type passed to Add decides the statement's name, while the type byte written comes from
// inside the form. When adding a line, check that both are the same.
void RegisterCycleForms(FormTable& table) {
  table.Add(inc::type::CycleParameters, ShortParameters);
  table.Add(inc::type::CycleParametersExtended, ExtendedParameters);
  table.Add(inc::type::CyclePoint, Point);
  table.Add(inc::type::CyclePointAxis, PointAxis);
  table.Add(inc::type::CycleOff, Empty(inc::type::CycleOff));
  table.Add(inc::type::ThreadCycle, Thread);
  table.Add(inc::type::TurningCycleData, TurningData);
  table.Add(inc::type::ShapeStart, Empty(inc::type::ShapeStart));
  table.Add(inc::type::ShapeEnd, Empty(inc::type::ShapeEnd));
}

}  // namespace quorlan::incasm
