// Tool changes (ToolChange, ToolChangeShort): the queued texts, LOADTL/ or
// TURRET/, the next-tool preselection, the tool's texts, spindle, coolant,
// the feeds that follow and SELECT/. A change that repeats the tool in use
// loads nothing. Also the spindle speed record, which changes the speed
// between tool changes.

#include "context/OperationTypes.h"
#include "driver/RecordDispatch.h"
#include "driver/values/MotionValues.h"
#include "driver/values/ToolValues.h"
#include "inc/ConsumingReads.h"
#include "inc/LookaheadScans.h"
#include "inc/RecordTypes.h"
#include "inc/ToolRecords.h"
#include "writers/motion/FeedStatements.h"
#include "writers/tools/MachineControl.h"
#include "writers/tools/ToolChange.h"

namespace quorlan::driver {

namespace {

/// Units and feed-rate mode, taken from the record before its statements.
void TakeUnits(Run& run, const writers::ToolChange& change, bool shortForm) {
  context::SharedModalState& state = run.state();
  const bool first = !run.loop.lastToolChange;
  if (shortForm) {
    if (first || state.units != change.unitsCode) {
      state.units = change.unitsCode & 1;
      if (run.loop.turningCycleContext) run.loop.turningCycleContext->metric = change.unitsCode != 0;
    }
    return;
  }
  if (first || state.units != change.unitsCode) state.units = change.unitsCode & 1;
  state.feedRateMode = change.perRevolution & 1;
}

bool RepeatsToolInUse(const Run& run, const writers::ToolChange& change, bool shortForm, bool turret) {
  if (!run.loop.lastToolChange) return false;
  const writers::ToolChange& last = *run.loop.lastToolChange;
  const bool sameTool = change.toolNumber == last.toolNumber && change.offsetNumber == last.offsetNumber;
  if (shortForm) return sameTool && change.turretPosition == last.turretPosition;
  return sameTool && (!turret || change.turretPosition == last.turretPosition) &&
         change.turretMounted == last.turretMounted && change.flip == last.flip;
}

/// The spindle statement; while repeated speeds are suppressed it remembers the speed.
void Spindle(Run& run, const writers::ToolChange& change, bool shortForm, bool repeated) {
  const auto kind = static_cast<inc::ToolKind>(run.loop.ToolKindInUse());
  writers::ToolChangeSpindle spindle;
  spindle.speed = change.spindleSpeed;
  spindle.surfaceSpeed = change.surfaceSpeed != 0;
  spindle.unitsBit = change.unitsCode & 1;
  bool lathe = kind == inc::ToolKind::Turning;
  if (!shortForm) {
    spindle.maxSpeedGiven = change.maxSpeedGiven;
    spindle.maxSpeed = change.maxSpindleSpeed;
    if (!repeated) lathe = lathe || kind == inc::ToolKind::TurretTool;
  }
  if (run.loop.suppressRepeatedSpindle) run.loop.lastSpindleSpeed = static_cast<std::int16_t>(spindle.speed);
  writers::WriteToolChangeSpindle(run.out, spindle, lathe);
}

void FlushDeferredTexts(Run& run) {
  // A text never holds a NUL, so it can end each one.
  run.deferredTexts.ForEachPart('\0', [&](std::string_view line) { run.out.Write(line); });
  // Emptied after writing so that the next tool change does not write the same lines again.
  run.deferredTexts.Clear();
}

void WriteToolTextsAhead(Run& run) {
  // The scan yields one text at a time and an empty result ends the loop.
  inc::ToolTextScan texts(run.reader);
  while (auto text = texts.Next()) run.out.Write(*text);
}

void ChangeStatements(Run& run, const writers::ToolChange& change, bool shortForm) {
  const std::int32_t kind = run.loop.ToolKindInUse();
  const bool unloaded = static_cast<inc::ToolKind>(kind) == inc::ToolKind::Unloaded;
  const bool turret = inc::IsTurretTool(kind, !shortForm && change.turretMounted);
  const bool repeated = RepeatsToolInUse(run, change, shortForm, turret);
  FlushDeferredTexts(run);
  if (!repeated) {
    const int precision = run.settings().precision;
    if (turret)
      writers::WriteTurret(run.out, precision, change);
    else if (!unloaded)
      writers::WriteLoadTool(run.out, precision, change);
    if (run.settings().nextToolSelect)
      writers::WriteNextToolSelect(run.out, inc::ScanNextToolChange(run.reader, change.toolNumber).toolNumber);
  }
  WriteToolTextsAhead(run);
  Spindle(run, change, shortForm, repeated);
  // Before the first change the code compared with is 0; a first change writes its coolant anyway.
  const bool coolantChanged =
      change.coolantCode != (run.loop.lastToolChange ? run.loop.lastToolChange->coolantCode : 0);
  if (!unloaded && (!repeated || coolantChanged)) writers::WriteCoolant(run.out, change.coolantCode);
}

/// The feeds that directly follow a tool change: a CuttingFeed, then a
/// PlungeFeed or else a HighFeed. A HighFeed after a PlungeFeed stays for the loop.
void ConsumeFollowingFeeds(Run& run) {
  context::SharedModalState& state = run.state();
  if (auto cutting = inc::ConsumeRecordIfNext(run.reader, inc::type::CuttingFeed)) {
    state.cuttingFeed = DecodeFeed(*cutting);
    writers::WriteSetFeed(run.out, run.context, state.cuttingFeed);
  }
  if (auto plunge = inc::ConsumeRecordIfNext(run.reader, inc::type::PlungeFeed)) {
    state.plungeFeed = DecodeFeed(*plunge);
    writers::WriteSetPlunge(run.out, run.context, state.plungeFeed);
  } else if (auto high = inc::ConsumeRecordIfNext(run.reader, inc::type::HighFeed)) {
    state.highFeed = DecodeHighFeed(*high);
    writers::WriteSetHighFeed(run.out, run.context, state.highFeed);
  }
}

void HandleToolChange(Run& run, const IncRecord& record) {
  if (run.state().operationType == context::operation::kIgnoresToolChanges) {
    ++run.summary.ignoredToolChanges;
    return;
  }
  const bool shortForm = record.type == inc::type::ToolChangeShort;
  const writers::ToolChange change =
      shortForm ? WidenToolChangeShort(record.payload, run.loop.lastToolChange.value_or(writers::ToolChange{}))
                : DecodeToolChange(record.payload);
  run.summary.toolNumbers.insert(change.toolNumber);
  TakeUnits(run, change, shortForm);
  ChangeStatements(run, change, shortForm);
  ConsumeFollowingFeeds(run);
  writers::WriteSelect(run.out, change.selectNumber);
  run.state().currentFeed = -1.0f;
  if (shortForm)
    run.state().feedRateMode = change.perRevolution;
  else if (run.loop.turningCycleContext)
    run.loop.turningCycleContext->perRevolution = change.perRevolution == 1;
  run.loop.compensationRegister = change.compensationRegister;
  run.loop.lastToolChange = change;
}

void HandleSpindleSpeed(Run& run, const IncRecord& record) {
  const std::int32_t speed = DecodeSpindleSpeed(record.payload);
  LoopState& loop = run.loop;
  if (loop.suppressRepeatedSpindle) {
    if (writers::SpindleMagnitude(speed) == writers::SpindleMagnitude(loop.lastSpindleSpeed)) return;
    loop.lastSpindleSpeed = static_cast<std::int16_t>(speed);
  }
  writers::WriteSpindleSpeed(run.out, speed);
}

}  // namespace

// The full and short changes share one handler, which picks the form from record.type. The tool
// definitions are registered separately into the same family.
void RegisterToolChangeHandlers(DispatchTable& table) {
  FamilyHandlers<inc::RecordFamily::Tools> handlers(table);
  handlers.Set<inc::type::ToolChange>(&HandleToolChange);
  handlers.Set<inc::type::ToolChangeShort>(&HandleToolChange);
  handlers.Set<inc::type::SpindleSpeed>(&HandleSpindleSpeed);
}

}  // namespace quorlan::driver
