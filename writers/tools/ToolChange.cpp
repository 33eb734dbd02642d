#include "writers/tools/ToolChange.h"

#include "apt/Statement.h"
#include "inc/LookaheadScans.h"
#include "inc/RecordTypes.h"
#include "inc/ScanIndex.h"
#include "writers/motion/FeedStatements.h"
#include "writers/tools/MachineControl.h"

namespace {

using inc::FullToolLayout;
namespace change = inc::change;

ToolLoad LoadFields(const FullToolLayout& c) {
  return {inc::I32(c, change::toolNumber), inc::I32(c, change::offsetNumber), inc::I32(c, change::turretPosition),
          inc::F64(c, change::length), inc::F64(c, change::secondLength)};
}

bool TurretMounted(const FullToolLayout& c) { return (inc::I32(c, change::toolChangeFlags) & 1) != 0; }

/// Units and feed-rate mode taken from the record before its statements.
void TakeUnits(RunState& run, inc::Bytes payload, const FullToolLayout& widened, bool shortForm) {
  SharedModalState& state = run.state();
  if (shortForm) {
    const std::uint16_t w = inc::U16(payload, inc::shortchange::flagsWord);
    const std::int32_t unitsBits = (w >> 2) & 15;
    if (run.loop.firstToolChange || state.units != unitsBits) {
      state.units = (w >> 2) & 1;
      if (run.loop.turningCycleContext) run.loop.turningCycleContext->metric = unitsBits != 0;
    }
    return;
  }
  const std::int32_t unitsCode = inc::I32(widened, change::unitsCode);
  if (run.loop.firstToolChange || state.units != unitsCode) state.units = unitsCode & 1;
  state.feedRateMode = inc::I32(widened, change::perRevolution) & 1;
}

bool IsTurretStyle(const RunState& run, const FullToolLayout& c, bool shortForm) {
  const std::int32_t kind = run.loop.currentToolKind;
  if (kind == 2 || kind == 3) return true;
  return !shortForm && (kind == 0 || kind == 1) && TurretMounted(c);
}

bool RepeatsToolInUse(const RunState& run, const FullToolLayout& c, bool shortForm, bool turret) {
  if (run.loop.firstToolChange) return false;
  const FullToolLayout& last = run.loop.lastToolChange;
  auto same = [&](std::size_t offset) { return inc::I32(c, offset) == inc::I32(last, offset); };
  if (shortForm) return same(change::toolNumber) && same(change::turretPosition) && same(change::offsetNumber);
  return same(change::toolNumber) && (!turret || same(change::turretPosition)) && same(change::offsetNumber) &&
         TurretMounted(c) == TurretMounted(last) && same(change::flip);
}

void WriteSpindle(RunState& run, const FullToolLayout& c, bool shortForm, bool repeated) {
  const std::int32_t kind = run.loop.currentToolKind;
  ToolChangeSpindle spindle;
  spindle.speed = inc::I32(c, change::spindleSpeed);
  spindle.surfaceSpeed = inc::I32(c, change::surfaceSpeed) != 0;
  if (shortForm) {
    spindle.unitsBit = inc::I32(c, change::unitsCode) & 1;
    WriteToolChangeSpindle(run, spindle, kind == 2);
    return;
  }
  spindle.unitsBit = inc::I32(c, change::unitsCode) & 1;
  spindle.maxSpeedGiven = (inc::I32(c, change::toolChangeFlags) & 2) != 0;
  spindle.maxSpeed = inc::I32(c, change::maxSpindleSpeed);
  const bool lathe = repeated ? kind == 2 : (kind == 2 || kind == 3);
  WriteToolChangeSpindle(run, spindle, lathe);
}

void WriteNextToolSelect(RunState& run, std::int32_t toolNumber) {
  const inc::NextToolChange next = inc::ScanNextToolChange(run.reader(), toolNumber);
  quorlan::Statement line;
  line << "SELCTL/" << next.ToolNumber();
  run.out().Write(line.str());
}

/// Consumes a feed record of `type` when it is the next record; answers its
/// payload padded to `N` bytes.
template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> ConsumeFeedRecord(RunState& run, std::uint8_t type) {
  if (run.reader().PeekRecordType() != type) return std::nullopt;
  std::optional<inc::Bytes> payload = run.reader().FindRecord(type, false);
  if (!payload) return std::nullopt;
  return inc::PaddedLayout<N>(*payload);
}

/// The feeds that directly follow a tool change: a CuttingFeed, then a
/// PlungeFeed or else a HighFeed. A HighFeed after a PlungeFeed stays for the loop.
void ConsumeFollowingFeeds(RunState& run) {
  ConversionContext& context = run.context;
  if (auto cutting = ConsumeFeedRecord<4>(run, inc::type::CuttingFeed)) {
    context.state.cuttingFeed = inc::F32(*cutting, 0);
    WriteSetFeed(context, context.state.cuttingFeed);
  }
  if (auto plunge = ConsumeFeedRecord<4>(run, inc::type::PlungeFeed)) {
    context.state.plungeFeed = inc::F32(*plunge, 0);
    WriteSetPlunge(context, context.state.plungeFeed);
  } else if (auto high = ConsumeFeedRecord<8>(run, inc::type::HighFeed)) {
    context.state.highFeed = inc::F64(*high, 0);
    WriteSetHighFeed(context, context.state.highFeed);
  }
}

void WriteChangeStatements(RunState& run, const FullToolLayout& c, bool shortForm) {
  const bool turret = IsTurretStyle(run, c, shortForm);
  const bool repeated = RepeatsToolInUse(run, c, shortForm, turret);
  const std::int32_t kind = run.loop.currentToolKind;
  quorlan::AptStreamOut& out = run.out();
  inc::FlushDeferredTexts(run.context.deferredTexts, out);
  if (!repeated) {
    const int precision = run.settings().precision;
    if (turret)
      WriteTurret(out, precision, LoadFields(c));
    else if (kind != 5)
      WriteLoadTool(out, precision, LoadFields(c));
    if (run.settings().nextToolSelect) WriteNextToolSelect(run, inc::I32(c, change::toolNumber));
  }
  inc::WriteToolTexts(run.reader(), out);
  WriteSpindle(run, c, shortForm, repeated);
  const std::int32_t coolant = inc::I32(c, change::coolantCode);
  const bool coolantChanged = coolant != inc::I32(run.loop.lastToolChange, change::coolantCode);
  if (kind != 5 && (!repeated || coolantChanged)) WriteCoolant(out, coolant);
}

}  // namespace

void WriteLoadTool(quorlan::AptStreamOut& out, int precision, const ToolLoad& tool) {
  quorlan::Statement line(precision);
  line << "LOADTL/" << tool.toolNumber << ",LENGTH," << quorlan::TrimmedDouble{tool.length} << ",OSETNO,"
       << tool.offsetNumber;
  out.Write(line.str());
}

void WriteTurret(quorlan::AptStreamOut& out, int precision, const ToolLoad& tool) {
  static const char* const kPositions[] = {",REAR", ",FRONT", ",SADDLE", ",MAIN", ",RAIL"};
  const std::int32_t p = tool.turretPosition;
  quorlan::Statement line(precision);
  line << "TURRET/" << tool.toolNumber << ',' << tool.offsetNumber << ',' << quorlan::TrimmedDouble{tool.length} << ','
       << quorlan::TrimmedDouble{tool.secondLength} << kPositions[p >= 1 && p <= 4 ? p : 0];
  out.Write(line.str());
}

void HandleToolChange(RunState& run, inc::Bytes payload, bool shortForm) {
  if (run.state().operationType == 0) return;
  FullToolLayout c{};
  if (shortForm) {
    c = run.loop.lastToolChange;
    inc::WidenToolChangeShort(payload, c);
  } else {
    c = inc::PaddedLayout<inc::kFullToolBytes>(payload);
  }
  TakeUnits(run, payload, c, shortForm);
  WriteChangeStatements(run, c, shortForm);
  ConsumeFollowingFeeds(run);
  WriteSelect(run.out(), inc::I32(c, change::selectNumber));
  run.state().currentFeed = -1.0f;
  if (shortForm) {
    run.state().feedRateMode = inc::U16(payload, inc::shortchange::flagsWord) & 1;
  } else if (run.loop.turningCycleContext) {
    run.loop.turningCycleContext->perRevolution = inc::I32(c, change::perRevolution) == 1;
  }
  run.loop.lastToolChange = c;
  run.loop.firstToolChange = false;
}
