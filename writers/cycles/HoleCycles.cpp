#include "writers/cycles/HoleCycles.h"

#include <algorithm>
#include <cfloat>
#include <span>
#include <string_view>

#include "apt/Statement.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/LinearMotion.h"

namespace {

struct CycleKind {
  std::string_view keyword;
  bool increment = false;
  bool orient = false;
  bool extendedOnly = false;
};

// Indexed by cycleCode; an empty keyword has no statement.
constexpr CycleKind kCycleKinds[] = {
    {"CYCLE/DRILL"},
    {"CYCLE/DEEP", true},
    {"CYCLE/TAP"},
    {"CYCLE/REAM"},
    {"CYCLE/BORE", false, true},
    {"CYCLE/BKBORE", false, true},
    {"CYCLE/LTAP"},
    {},
    {},
    {},
    {"CYCLE/CUSTM1", true, true},
    {"CYCLE/CUSTM2", true, true},
    {"CYCLE/CUSTM3", true, true},
    {"CYCLE/RIGID"},
    {"CYCLE/LRIGID"},
    {"CYCLE/FACE", false, false, true},
    {"CYCLE/BRKCHP", true, false, true},
};

const CycleKind* FindCycleKind(std::uint16_t code, bool extended) {
  if (code >= std::size(kCycleKinds)) return nullptr;
  const CycleKind& kind = kCycleKinds[code];
  if (kind.keyword.empty() || (kind.extendedOnly && !extended)) return nullptr;
  return &kind;
}

Vector3f ReadVector(inc::Bytes payload, std::size_t offset) {
  return {inc::F32(payload, offset), inc::F32(payload, offset + 4), inc::F32(payload, offset + 8)};
}

quorlan::TrimmedDouble Widened(float value) { return {static_cast<double>(value)}; }

}  // namespace

CycleParameters CycleParameters::Decode(inc::Bytes payload, bool extended) {
  CycleParameters p;
  p.cycleCode = inc::U16(payload, 0);
  p.dwell = inc::F32(payload, 2);
  p.feed = inc::F32(payload, 6);
  p.increment = inc::F32(payload, 14);
  p.orientAngle = inc::F32(payload, 18);
  p.retract = inc::F32(payload, 26);
  p.rapidTo = inc::F32(payload, 30);
  if (extended) p.pullBack = inc::U16(payload, 34);
  return p;
}

CyclePointRecord CyclePointRecord::Decode(inc::Bytes payload) {
  CyclePointRecord record;
  record.point = ReadVector(payload, 0);
  record.feedTo = inc::F32(payload, 12);
  if (payload.size() >= 28) record.axis = ReadVector(payload, 16);
  return record;
}

void HandleCycleParameters(LoopState& loop, SharedModalState& state, inc::Bytes payload, bool extended) {
  std::span<std::uint8_t> kept = extended ? std::span<std::uint8_t>(loop.extendedCycleParameters)
                                          : std::span<std::uint8_t>(loop.shortCycleParameters);
  std::fill(kept.begin(), kept.end(), 0);
  std::copy_n(payload.begin(), std::min(payload.size(), kept.size()), kept.begin());
  state.cycleUsesExtendedForm = extended;
  loop.cycleDepth = FLT_MAX;
}

void HandleCyclePoint(ConversionContext& context, LoopState& loop, const CyclePointRecord& point) {
  if (point.feedTo != loop.cycleDepth) {
    if (loop.cycleDepth != FLT_MAX) context.out.Write("CYCLE/OFF");
    loop.cycleDepth = point.feedTo;
    const bool extended = context.state.cycleUsesExtendedForm;
    const CycleParameters parameters = extended ? CycleParameters::Decode(loop.extendedCycleParameters, true)
                                                : CycleParameters::Decode(loop.shortCycleParameters, false);
    WriteCycle(context, parameters, point.feedTo);
  }
  SwitchRapidMode(context, kRapidModeFeed);
  const Vector3f* axis = point.axis ? &*point.axis : MoveAxis(context);
  WriteGoto(context, point.point, axis, nullptr, &loop.currentTool, kMoveKeep);
  loop.lastPosition.point = point.point;
  if (point.axis) loop.lastPosition.axis = *point.axis;
}

void HandleCycleOff(ConversionContext& context, LoopState& loop) {
  if (loop.cycleDepth == FLT_MAX) return;
  context.out.Write("CYCLE/OFF");
  loop.cycleDepth = FLT_MAX;
}

void WriteCycle(ConversionContext& context, const CycleParameters& p, float feedTo) {
  const CycleKind* kind = FindCycleKind(p.cycleCode, p.pullBack.has_value());
  if (!kind) {
    context.out.Write("");
    return;
  }
  quorlan::Statement s(context.settings.precision);
  s << kind->keyword << ",FEDTO," << Widened(feedTo);
  s << ',' << FeedUnitText(context.state) << ',' << Widened(p.feed);
  s << ",DWELL," << Widened(p.dwell);
  if (kind->increment) s << ",INCR," << Widened(p.increment);
  s << ",RAPTO," << Widened(p.rapidTo);
  s << ",RTRCTO," << Widened(p.retract);
  if (p.pullBack) s << (*p.pullBack == 0 ? ",PULBAC,98" : ",PULBAC,99");
  if (kind->orient) s << ",ORIENT," << Widened(p.orientAngle);
  context.out.Write(s.str());
}
