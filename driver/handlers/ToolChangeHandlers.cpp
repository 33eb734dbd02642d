// Tool changes (ToolChange, ToolChangeShort): the queued texts, LOADTL/ or
// TURRET/, the next-tool preselection, the tool's texts, spindle, coolant,
// the feeds that follow and SELECT/. A change that repeats the tool in use
// loads nothing. Also the spindle speed record, which changes the speed
// between tool changes.

#include "context/OperationTypes.h"
#include "driver/RecordDispatch.h"
#include "inc/ConsumingReads.h"
#include "inc/LookaheadScans.h"
#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "inc/ToolRecords.h"
#include "writers/motion/FeedStatements.h"
#include "writers/tools/MachineControl.h"
#include "writers/tools/ToolChange.h"

namespace quorlan::driver {

namespace {

using inc::FullToolImage;
using Change = inc::ToolChangeLayout;
using ShortChange = inc::ToolChangeShortLayout;

bool TurretMounted(const FullToolImage& c) { return (Change::toolChangeFlags(c) & Change::kTurretMounted) != 0; }

writers::ToolLoad LoadFields(const FullToolImage& c) {
  return {Change::toolNumber(c), Change::offsetNumber(c), Change::turretPosition(c), Change::length(c),
          Change::secondLength(c)};
}

/// Units and feed-rate mode, taken from the record before its statements.
void TakeUnits(Run& run, inc::Bytes payload, const FullToolImage& widened, bool shortForm) {
  context::SharedModalState& state = run.state();
  if (shortForm) {
    const inc::ShortChangeFlags flags{ShortChange::flagsWord(payload)};
    if (run.loop.firstToolChange || state.units != flags.unitsCode()) {
      state.units = flags.unitsIndex();
      if (run.loop.turningCycleContext) run.loop.turningCycleContext->metric = flags.unitsCode() != 0;
    }
    return;
  }
  const std::int32_t unitsCode = Change::unitsCode(widened);
  if (run.loop.firstToolChange || state.units != unitsCode) state.units = unitsCode & 1;
  state.feedRateMode = Change::perRevolution(widened) & 1;
}

bool RepeatsToolInUse(const Run& run, const FullToolImage& c, bool shortForm, bool turret) {
  if (run.loop.firstToolChange) return false;
  const FullToolImage& last = run.loop.lastToolChange;
  auto same = [&](const inc::Field<std::int32_t>& field) { return field(c) == field(last); };
  if (shortForm) return same(Change::toolNumber) && same(Change::turretPosition) && same(Change::offsetNumber);
  return same(Change::toolNumber) && (!turret || same(Change::turretPosition)) && same(Change::offsetNumber) &&
         TurretMounted(c) == TurretMounted(last) && same(Change::flip);
}

/// The spindle statement; while repeated speeds are suppressed it remembers the speed.
void Spindle(Run& run, const FullToolImage& c, bool shortForm, bool repeated) {
  const auto kind = static_cast<inc::ToolKind>(run.loop.currentToolKind);
  writers::ToolChangeSpindle spindle;
  spindle.speed = Change::spindleSpeed(c);
  spindle.surfaceSpeed = Change::surfaceSpeed(c) != 0;
  spindle.unitsBit = Change::unitsCode(c) & 1;
  bool lathe = kind == inc::ToolKind::Turning;
  if (!shortForm) {
    spindle.maxSpeedGiven = (Change::toolChangeFlags(c) & Change::kMaxSpeedGiven) != 0;
    spindle.maxSpeed = Change::maxSpindleSpeed(c);
    if (!repeated) lathe = lathe || kind == inc::ToolKind::TurretTool;
  }
  if (run.loop.suppressRepeatedSpindle) run.loop.lastSpindleSpeed = static_cast<std::int16_t>(spindle.speed);
  writers::WriteToolChangeSpindle(run.out, spindle, lathe);
}

void FlushDeferredTexts(Run& run) {
  // A text never holds a NUL, so it can end each one.
  run.deferredTexts.ForEachPart('\0', [&](std::string_view line) { run.out.Write(line); });
  run.deferredTexts.Clear();
}

void WriteToolTextsAhead(Run& run) {
  inc::ToolTextScan texts(run.reader);
  while (auto text = texts.Next()) run.out.Write(*text);
}

void ChangeStatements(Run& run, const FullToolImage& c, bool shortForm) {
  const std::int32_t kind = run.loop.currentToolKind;
  const bool unloaded = static_cast<inc::ToolKind>(kind) == inc::ToolKind::Unloaded;
  const bool turret = inc::IsTurretTool(kind, !shortForm && TurretMounted(c));
  const bool repeated = RepeatsToolInUse(run, c, shortForm, turret);
  FlushDeferredTexts(run);
  if (!repeated) {
    const int precision = run.settings().precision;
    if (turret)
      writers::WriteTurret(run.out, precision, LoadFields(c));
    else if (!unloaded)
      writers::WriteLoadTool(run.out, precision, LoadFields(c));
    if (run.settings().nextToolSelect)
      writers::WriteNextToolSelect(run.out, inc::ScanNextToolChange(run.reader, Change::toolNumber(c)).ToolNumber());
  }
  WriteToolTextsAhead(run);
  Spindle(run, c, shortForm, repeated);
  const std::int32_t coolant = Change::coolantCode(c);
  const bool coolantChanged = coolant != Change::coolantCode(run.loop.lastToolChange);
  if (!unloaded && (!repeated || coolantChanged)) writers::WriteCoolant(run.out, coolant);
}

/// The feeds that directly follow a tool change: a CuttingFeed, then a
/// PlungeFeed or else a HighFeed. A HighFeed after a PlungeFeed stays for the loop.
void ConsumeFollowingFeeds(Run& run) {
  context::SharedModalState& state = run.state();
  using Feed = inc::FeedLayout;
  using High = inc::HighFeedLayout;
  if (auto cutting = inc::ConsumeRecordIfNext(run.reader, inc::type::CuttingFeed)) {
    state.cuttingFeed = Feed::feed(inc::PaddedLayout<Feed::kBytes>(*cutting));
    writers::WriteSetFeed(run.out, run.context, state.cuttingFeed);
  }
  if (auto plunge = inc::ConsumeRecordIfNext(run.reader, inc::type::PlungeFeed)) {
    state.plungeFeed = Feed::feed(inc::PaddedLayout<Feed::kBytes>(*plunge));
    writers::WriteSetPlunge(run.out, run.context, state.plungeFeed);
  } else if (auto high = inc::ConsumeRecordIfNext(run.reader, inc::type::HighFeed)) {
    state.highFeed = High::feed(inc::PaddedLayout<High::kBytes>(*high));
    writers::WriteSetHighFeed(run.out, run.context, state.highFeed);
  }
}

void HandleToolChange(Run& run, const IncRecord& record) {
  if (run.state().operationType == context::operation::kIgnoresToolChanges) {
    ++run.summary.ignoredToolChanges;
    return;
  }
  const bool shortForm = record.type == inc::type::ToolChangeShort;
  FullToolImage c{};
  if (shortForm) {
    c = run.loop.lastToolChange;
    inc::WidenToolChangeShort(record.payload, c);
  } else {
    c = inc::PaddedLayout<Change::kBytes>(record.payload);
  }
  run.summary.toolNumbers.insert(Change::toolNumber(c));
  TakeUnits(run, record.payload, c, shortForm);
  ChangeStatements(run, c, shortForm);
  ConsumeFollowingFeeds(run);
  writers::WriteSelect(run.out, Change::selectNumber(c));
  run.state().currentFeed = -1.0f;
  if (shortForm)
    run.state().feedRateMode = inc::ShortChangeFlags{ShortChange::flagsWord(record.payload)}.perRevolution();
  else if (run.loop.turningCycleContext)
    run.loop.turningCycleContext->perRevolution = Change::perRevolution(c) == 1;
  run.loop.lastToolChange = c;
  run.loop.firstToolChange = false;
}

void HandleSpindleSpeed(Run& run, const IncRecord& record) {
  const std::int32_t speed = inc::SpindleSpeedLayout::spindleSpeed(record.payload);
  LoopState& loop = run.loop;
  if (loop.suppressRepeatedSpindle) {
    if (writers::SpindleMagnitude(speed) == writers::SpindleMagnitude(loop.lastSpindleSpeed)) return;
    loop.lastSpindleSpeed = static_cast<std::int16_t>(speed);
  }
  writers::WriteSpindleSpeed(run.out, speed);
}

}  // namespace

void RegisterToolChangeHandlers(DispatchTable& table) {
  FamilyHandlers<inc::RecordFamily::Tools> handlers(table);
  handlers.Set<inc::type::ToolChange>(&HandleToolChange);
  handlers.Set<inc::type::ToolChangeShort>(&HandleToolChange);
  handlers.Set<inc::type::SpindleSpeed>(&HandleSpindleSpeed);
}

}  // namespace quorlan::driver
