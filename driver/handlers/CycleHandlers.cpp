// Hole cycles, the threading cycle and the turning-cycle data.

#include "driver/RecordDispatch.h"
#include "driver/values/CycleValues.h"
#include "inc/ConsumingReads.h"
#include "inc/IncErrors.h"
#include "inc/RecordTypes.h"
#include "writers/auxiliary/ThreadCycle.h"
#include "writers/cycles/HoleCycles.h"
#include "writers/cycles/TurningCycle.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/LinearMotion.h"

namespace quorlan::driver {

namespace {

/// A new parameter set is only kept: the active depth ends without a
/// statement, not even CYCLE/OFF.
void HandleCycleParameters(Run& run, const IncRecord& record) {
  run.loop.cycleParameters = DecodeCycleParameters(record.payload, record.type == inc::type::CycleParametersExtended);
  run.loop.cycleDepth = kNoCycleActive;
}

/// A point writes the cycle statements when the depth in force changes, then
/// its move (kind keep).
void HandleCyclePoint(Run& run, const IncRecord& record) {
  const CyclePoint point = DecodeCyclePoint(record.payload, record.type);
  LoopState& loop = run.loop;
  if (point.feedTo != loop.cycleDepth) {
    if (loop.cycleDepth != kNoCycleActive) writers::WriteCycleOff(run.out);
    loop.cycleDepth = point.feedTo;
    writers::WriteCycle(run.out, run.context, loop.cycleParameters, point.feedTo);
  }
  writers::SwitchRapidMode(run.out, run.context, context::RapidMode::Feed);
  if (point.axis) {
    writers::WriteGoto(run.out, run.context, point.point, *point.axis, context::FeedKind::Keep);
    loop.lastPosition.axis = *point.axis;
  } else {
    writers::WriteMoveGoto(run.out, run.context, point.point, context::FeedKind::Keep);
  }
  loop.lastPosition.point = point.point;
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
  const auto payload = run.reader.ReadCheckedPayload(record.lengthBytes, inc::RecordType(record.type).payloadBytes);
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
  // Both parameter forms share one handler, as do both point forms below; the handlers tell them
  // apart by record.type.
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
