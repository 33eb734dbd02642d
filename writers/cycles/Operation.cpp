#include "writers/cycles/Operation.h"

#include <stdexcept>

#include "apt/Statement.h"
#include "inc/LookaheadScans.h"

namespace {

constexpr std::uint32_t kLastOperationType = 61;

bool IsHoleMaking(std::int32_t n) { return n == 8 || n == 15 || n == 20 || n == 25; }
bool IsWireOperation(std::int32_t n) { return n == 26 || n == 28 || n == 34 || n == 39; }

/// The coming cycle's kind, or the rounded wire value, or -1.
std::int32_t SecondValue(RunState& run, std::int32_t n) {
  if (IsHoleMaking(n)) return inc::ScanCycleKind(run.reader());
  if (IsWireOperation(n)) return inc::ScanWireValue(run.reader(), run.context.observer);
  return -1;
}

}  // namespace

void SetOperationType(SharedModalState& state, std::uint32_t type) {
  if (type > kLastOperationType) throw std::runtime_error("Operation type is out of range.");
  state.operationType = static_cast<std::int32_t>(type);
}

void WriteOperation(quorlan::AptStreamOut& out, std::int32_t type, bool defer, std::string& pendingText,
                    std::int32_t second, std::int32_t third) {
  quorlan::Statement line;
  line << "OPERTN/" << type << ',' << second << ',' << third;
  if (defer)
    pendingText = line.str() + '\n';
  else
    out.Write(line.str());
}

void HandleOperation(RunState& run, std::int32_t n) {
  LoopState& loop = run.loop;
  if (n == 42 || n == 56) loop.deferOperationText = true;
  loop.suppressRepeatedSpindle = n == 54 || n == 55 || n == 56;
  SetOperationType(run.state(), static_cast<std::uint32_t>(n));
  if (run.settings().operationInfo) {
    const std::int32_t second = SecondValue(run, n);
    const inc::TurretLookahead turret = inc::NextToolChangeIsTurret(run.reader());
    WriteOperation(run.out(), n, loop.deferOperationText, loop.pendingOperationText, second,
                   turret.turret ? turret.flip : -1);
  }
  if (run.settings().turningCycleData && (n == 1 || n == 2)) loop.turningCycleContext = TurningCycleContext{n};
}
