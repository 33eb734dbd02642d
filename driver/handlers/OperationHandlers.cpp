// The Operation record: the operation type every later record reads, the
// deferral and spindle-suppression switches it turns, the OPERTN/ line (-OP)
// and the turning-cycle context of turning and facing operations (-TC).

#include "context/NumberConversions.h"
#include "context/OperationTypes.h"
#include "context/ValueErrors.h"
#include "driver/RecordDispatch.h"
#include "driver/values/SetupValues.h"
#include "inc/IncErrors.h"
#include "inc/LookaheadScans.h"
#include "inc/RecordTypes.h"
#include "writers/cycles/Operation.h"

namespace quorlan::driver {

namespace {

/// @throw context::InvalidValueError when the type, taken as unsigned, is above the last one.
void SetOperationType(context::SharedModalState& state, std::uint32_t type) {
  if (type > context::operation::kLastType) context::FailValue("Operation type is out of range.");
  state.operationType = static_cast<std::int32_t>(type);
}

/// OPERTN/'s second value: the coming cycle's kind, the rounded wire value, or -1.
std::int32_t ComingValue(Run& run, std::int32_t type) {
  if (context::operation::IsHoleMaking(type)) return inc::ScanCycleKind(run.reader);
  if (!context::operation::IsWire(type)) return -1;
  const inc::WireValueScan wire = inc::ScanWireValue(run.reader);
  // The run goes on after the message.
  if (wire.malformed) run.observer.ShowMessage(inc::kMessage104);
  return wire.operationValue ? context::RoundedToInt32(*wire.operationValue) : -1;
}

void HandleOperation(Run& run, const IncRecord& record) {
  const std::int32_t type = DecodeOperationType(record.payload);
  LoopState& loop = run.loop;
  if (context::operation::HoldsTextBack(type)) loop.deferOperationText = true;
  loop.suppressRepeatedSpindle = context::operation::SuppressesRepeatedSpindle(type);
  SetOperationType(run.state(), static_cast<std::uint32_t>(type));
  if (run.settings().operationInfo) {
    const std::int32_t second = ComingValue(run, type);
    const inc::TurretLookahead turret = inc::NextToolChangeIsTurret(run.reader);
    // A held-back line replaces the one held before.
    if (loop.deferOperationText) loop.pendingOperationText.Clear();
    writers::WriteOperation(run.HoldableOut(), type, second, turret.turret ? turret.flip : -1);
  }
  if (run.settings().turningCycleData && context::operation::OpensTurningCycle(type))
    loop.turningCycleContext = context::TurningCycleContext{type};
}

}  // namespace

void RegisterOperationHandlers(DispatchTable& table) {
  FamilyHandlers<inc::RecordFamily::Setup> handlers(table);
  handlers.Set<inc::type::Operation>(&HandleOperation);
}

}  // namespace quorlan::driver
