// Hole cycles, the threading cycle and the turning-cycle data.

#include <algorithm>
#include <span>

#include "driver/RecordDispatch.h"
#include "driver/RecordValues.h"
#include "inc/ConsumingReads.h"
#include "inc/IncErrors.h"
#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"
#include "writers/auxiliary/ThreadCycle.h"
#include "writers/cycles/HoleCycles.h"
#include "writers/cycles/TurningCycle.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/LinearMotion.h"

namespace quorlan::driver {

namespace {

using Parameters = inc::CycleParametersLayout;
using ExtendedParameters = inc::CycleParametersExtendedLayout;

writers::CycleParameters DecodeParameters(inc::Bytes payload, bool extended) {
  writers::CycleParameters p;
  p.cycleCode = Parameters::cycleCode(payload);
  p.dwell = Parameters::dwell(payload);
  p.feed = Parameters::feed(payload);
  p.increment = Parameters::increment(payload);
  p.orientAngle = Parameters::orientAngle(payload);
  p.retract = Parameters::retract(payload);
  p.rapidTo = Parameters::rapidTo(payload);
  if (extended) p.pullBack = ExtendedParameters::pullBack(payload);
  return p;
}

/// A new parameter set is only kept: the active depth ends without a
/// statement, not even CYCLE/OFF.
void HandleCycleParameters(Run& run, const IncRecord& record) {
  const bool extended = record.type == inc::type::CycleParametersExtended;
  LoopState& loop = run.loop;
  std::span<std::uint8_t> kept = extended ? std::span<std::uint8_t>(loop.extendedCycleParameters)
                                          : std::span<std::uint8_t>(loop.shortCycleParameters);
  std::fill(kept.begin(), kept.end(), 0);
  std::copy_n(record.payload.begin(), std::min(record.payload.size(), kept.size()), kept.begin());
  run.state().cycleUsesExtendedForm = extended;
  loop.cycleDepth = kNoCycleActive;
}

/// A point writes the cycle statements when the depth in force changes, then
/// its move (kind keep).
void HandleCyclePoint(Run& run, const IncRecord& record) {
  const Vector3f point = inc::CyclePointLayout::point(record.payload);
  const float feedTo = inc::CyclePointLayout::feedTo(record.payload);
  LoopState& loop = run.loop;
  if (feedTo != loop.cycleDepth) {
    if (loop.cycleDepth != kNoCycleActive) writers::WriteCycleOff(run.out);
    loop.cycleDepth = feedTo;
    const bool extended = run.state().cycleUsesExtendedForm;
    const writers::CycleParameters parameters = extended ? DecodeParameters(loop.extendedCycleParameters, true)
                                                         : DecodeParameters(loop.shortCycleParameters, false);
    writers::WriteCycle(run.out, run.context, parameters, feedTo);
  }
  writers::SwitchRapidMode(run.out, run.context, context::RapidMode::Feed);
  if (record.type == inc::type::CyclePointAxis) {
    const Vector3f axis = inc::CyclePointAxisLayout::axis(record.payload);
    writers::WriteGoto(run.out, run.context, point, axis, context::FeedKind::Keep);
    loop.lastPosition.axis = axis;
  } else {
    writers::WriteMoveGoto(run.out, run.context, point, context::FeedKind::Keep);
  }
  loop.lastPosition.point = point;
}

void HandleCycleOff(Run& run, const IncRecord&) {
  if (run.loop.cycleDepth == kNoCycleActive) return;
  writers::WriteCycleOff(run.out);
  run.loop.cycleDepth = kNoCycleActive;
}

void HandleThreadCycle(Run& run, const IncRecord& record) {
  const inc::ThreadPoints points = inc::ReadThreadPoints(run.reader);
  writers::WriteThread(run.out, run.settings().precision, DecodeThreadCycle(record.payload, points));
}

// The payload is not framed by the loop: it is read only when it will be
// written, and otherwise passed over whatever its length.
void HandleTurningCycleData(Run& run, const IncRecord& record) {
  if (!run.settings().turningCycleData || !run.loop.turningCycleContext) {
    run.reader.Skip(record.lengthBytes);
    return;
  }
  const auto payload = run.reader.ReadCheckedPayload(record.lengthBytes, inc::TurningCycleDataLayout::kBytes);
  if (!payload) throw inc::FormatError();
  writers::WriteTurningCycle(run.out, *run.loop.turningCycleContext, DecodeTurningCycleData(*payload));
}

void HandleShapeStart(Run& run, const IncRecord&) {
  if (run.settings().turningCycleData) writers::WriteShapeStart(run.out);
}

void HandleShapeEnd(Run& run, const IncRecord&) {
  if (run.settings().turningCycleData) writers::WriteShapeEnd(run.out);
}

}  // namespace

void RegisterCycleHandlers(DispatchTable& table) {
  FamilyHandlers<inc::RecordFamily::Cycles> handlers(table);
  namespace t = inc::type;
  handlers.Set<t::CycleParameters>(&HandleCycleParameters);
  handlers.Set<t::CycleParametersExtended>(&HandleCycleParameters);
  handlers.Set<t::CyclePoint>(&HandleCyclePoint);
  handlers.Set<t::CyclePointAxis>(&HandleCyclePoint);
  handlers.Set<t::CycleOff>(&HandleCycleOff);
  handlers.Set<t::ThreadCycle>(&HandleThreadCycle);
  handlers.Set<t::TurningCycleData>(&HandleTurningCycleData);
  handlers.Set<t::ShapeStart>(&HandleShapeStart);
  handlers.Set<t::ShapeEnd>(&HandleShapeEnd);
}

}  // namespace quorlan::driver
