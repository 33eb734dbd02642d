// Hole cycles, the threading cycle and the turning-cycle data.

#include "driver/RecordDispatch.h"
#include "inc/IncErrors.h"
#include "inc/RecordTypes.h"
#include "writers/auxiliary/ThreadCycle.h"
#include "writers/cycles/HoleCycles.h"
#include "writers/cycles/TurningCycle.h"

namespace {

void HandleShortParameters(RunState& run, const IncRecord& record) {
  HandleCycleParameters(run.loop, run.state(), record.payload, false);
}

void HandleExtendedParameters(RunState& run, const IncRecord& record) {
  HandleCycleParameters(run.loop, run.state(), record.payload, true);
}

void HandlePoint(RunState& run, const IncRecord& record) {
  HandleCyclePoint(run.context, run.loop, CyclePointRecord::Decode(record.payload));
}

void HandleOff(RunState& run, const IncRecord&) { HandleCycleOff(run.context, run.loop); }

void HandleThread(RunState& run, const IncRecord& record) {
  const ThreadPoints points = ReadThreadPoints(run.reader());
  WriteThread(run.out(), run.settings().precision, record.payload, points.first, points.last);
}

// The payload is not framed by the loop: it is read only when it will be
// written, and otherwise passed over whatever its length.
void HandleTurningData(RunState& run, const IncRecord& record) {
  if (!run.settings().turningCycleData || !run.loop.turningCycleContext) {
    run.reader().Skip(record.lengthBytes);
    return;
  }
  const auto payload = run.reader().ReadCheckedPayload(record.lengthBytes, kTurningCycleDataBytes);
  if (!payload) throw inc::FormatError();
  WriteTurningCycle(run.out(), *run.loop.turningCycleContext, *payload);
}

void HandleShapeStart(RunState& run, const IncRecord&) {
  if (run.settings().turningCycleData) WriteShapeBracket(run.out(), true);
}

void HandleShapeEnd(RunState& run, const IncRecord&) {
  if (run.settings().turningCycleData) WriteShapeBracket(run.out(), false);
}

}  // namespace

void RegisterCycleHandlers(DispatchTable& table) {
  table.Set(inc::type::CycleParameters, &HandleShortParameters);
  table.Set(inc::type::CycleParametersExtended, &HandleExtendedParameters);
  table.Set(inc::type::CyclePoint, &HandlePoint);
  table.Set(inc::type::CyclePointAxis, &HandlePoint);
  table.Set(inc::type::CycleOff, &HandleOff);
  table.Set(inc::type::ThreadCycle, &HandleThread);
  table.Set(inc::type::TurningCycleData, &HandleTurningData);
  table.Set(inc::type::ShapeStart, &HandleShapeStart);
  table.Set(inc::type::ShapeEnd, &HandleShapeEnd);
}
