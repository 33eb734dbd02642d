// Move records: straight moves in their four shapes, arcs, the MULTAX/
// records, the rotary axis line and the feed values.

#include <string>

#include "driver/RecordDispatch.h"
#include "driver/handlers/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "writers/motion/Circle.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/Interpolation.h"
#include "writers/motion/LinearMotion.h"

namespace {

using motionrecords::kSecondVectorOffset;
using motionrecords::kThirdVectorOffset;
using motionrecords::ReadVector3f;

// The register field of the kept tool change, also replaced by wire settings.
constexpr std::size_t kCompensationRegisterOffset = 64;

enum class Cutcom { None, Off, Left, Right };

void WriteCutcom(RunState& run, Cutcom cutcom) {
  if (cutcom == Cutcom::None) return;
  if (cutcom == Cutcom::Off) {
    run.out().Write("CUTCOM/OFF");
    return;
  }
  const std::int32_t reg = inc::I32(inc::Bytes(run.loop.lastToolChange), kCompensationRegisterOffset);
  run.out().Append(cutcom == Cutcom::Left ? "CUTCOM/LEFT," : "CUTCOM/RIGHT,");
  run.out().Append(std::to_string(reg));
  run.out().EndStatement(false);
}

int RapidModeFor(int moveKind) { return moveKind == kMoveRapid ? kRapidModeRapid : kRapidModeFeed; }

template <int Kind, Cutcom Prefix = Cutcom::None>
void HandlePoint(RunState& run, const IncRecord& record) {
  WriteCutcom(run, Prefix);
  const Vector3f point = ReadVector3f(record.payload, 0);
  ConversionContext& context = run.context;
  SwitchRapidMode(context, RapidModeFor(Kind));
  if (context.settings.toolAxisVectors)
    MoveWithAxis(context, point, context.state.defaultToolAxis, run.loop.lastPosition, &run.loop.currentTool, Kind);
  else
    WriteGoto(context, point, nullptr, nullptr, &run.loop.currentTool, Kind);
  run.loop.lastPosition.point = point;
}

template <int Kind>
void HandlePointNormal(RunState& run, const IncRecord& record) {
  const Vector3f point = ReadVector3f(record.payload, 0);
  const Vector3f surface = ReadVector3f(record.payload, kSecondVectorOffset);
  // These records carry no axis; the fixed one stands in.
  const Vector3f axis{0, 0, 1};
  SwitchRapidMode(run.context, RapidModeFor(Kind));
  WriteGoto(run.context, point, &axis, &surface, &run.loop.currentTool, Kind);
  run.loop.lastPosition.point = point;
  run.loop.lastPosition.surface = surface;
}

template <int Kind, Cutcom Prefix = Cutcom::None>
void HandlePointAxis(RunState& run, const IncRecord& record) {
  WriteCutcom(run, Prefix);
  const Vector3f point = ReadVector3f(record.payload, 0);
  const Vector3f axis = ReadVector3f(record.payload, kSecondVectorOffset);
  MoveWithAxis(run.context, point, axis, run.loop.lastPosition, &run.loop.currentTool, Kind);
  run.loop.lastPosition.point = point;
  run.loop.lastPosition.axis = axis;
}

template <int Kind>
void HandlePointAxisNormal(RunState& run, const IncRecord& record) {
  ToolPosition target{ReadVector3f(record.payload, 0), ReadVector3f(record.payload, kSecondVectorOffset),
                      ReadVector3f(record.payload, kThirdVectorOffset)};
  ConversionContext& context = run.context;
  SwitchRapidMode(context, RapidModeFor(Kind));
  // Rapid records of this shape step by the feed limit too.
  InterpolatedMove(context, run.loop.lastPosition, target, context.settings.feedAngleLimit, Kind, true,
                   &run.loop.currentTool);
  run.loop.lastPosition = target;
}

template <bool Clockwise, bool FeedMove>
void HandleArc(RunState& run, const IncRecord& record) {
  ArcRecord arc = motionrecords::ReadArc(record.payload, Clockwise);
  WriteCircle(run.context, arc, FeedMove);
  WriteGoto(run.context, arc.endPoint, MoveAxis(run.context), nullptr, &run.loop.currentTool, kMoveKeep);
  run.loop.lastPosition.point = arc.endPoint;
}

void SetMultax(RunState& run, bool on) {
  SharedModalState& state = run.state();
  const bool wrote = run.loop.deferOperationText ? AppendMultax(run.loop.pendingOperationText, on, state.multaxState)
                                                 : SwitchMultax(run.context, on);
  if (wrote) state.multaxState = on ? 1 : 0;
}

void HandleMultaxOn(RunState& run, const IncRecord&) { SetMultax(run, true); }

// With tool-axis vectors every move carries an axis, so MULTAX/ stays on.
void HandleMultaxOff(RunState& run, const IncRecord&) { SetMultax(run, run.settings().toolAxisVectors); }

void HandleRotaryAxis(RunState& run, const IncRecord& record) {
  const motionrecords::RotaryAxisRecord rotary = motionrecords::ReadRotaryAxis(record.payload);
  SharedModalState& state = run.state();
  state.axisFromRotaryLine = rotary.axisFromLine ? 1 : 0;
  state.rotaryAxisPoint = rotary.point;
  state.rotaryAxisDirection = rotary.direction;
}

void HandleCuttingFeed(RunState& run, const IncRecord& record) {
  run.state().cuttingFeed = inc::F32(record.payload, 0);
}

// Outside the tool change's look-ahead the plunge value is read and left alone.
void HandlePlungeFeed(RunState&, const IncRecord&) {}

void HandleHighFeed(RunState& run, const IncRecord& record) { run.state().highFeed = inc::F64(record.payload, 0); }

}  // namespace

void RegisterMotionHandlers(DispatchTable& table) {
  namespace t = inc::type;
  table.Set(t::RapidPoint, &HandlePoint<kMoveRapid>);
  table.Set(t::FeedPoint, &HandlePoint<kMoveCutting>);
  table.Set(t::PlungePoint, &HandlePoint<kMovePlunge>);
  table.Set(t::CutcomOffPoint, &HandlePoint<kMoveCutting, Cutcom::Off>);
  table.Set(t::CutcomLeftPoint, &HandlePoint<kMoveCutting, Cutcom::Left>);
  table.Set(t::CutcomRightPoint, &HandlePoint<kMoveCutting, Cutcom::Right>);
  table.Set(t::RapidPointNormal, &HandlePointNormal<kMoveRapid>);
  table.Set(t::FeedPointNormal, &HandlePointNormal<kMoveCutting>);
  table.Set(t::PlungePointNormal, &HandlePointNormal<kMovePlunge>);
  table.Set(t::RapidPointAxis, &HandlePointAxis<kMoveRapid>);
  table.Set(t::FeedPointAxis, &HandlePointAxis<kMoveCutting>);
  table.Set(t::PlungePointAxis, &HandlePointAxis<kMovePlunge>);
  table.Set(t::CutcomOffPointAxis, &HandlePointAxis<kMoveCutting, Cutcom::Off>);
  table.Set(t::CutcomLeftPointAxis, &HandlePointAxis<kMoveCutting, Cutcom::Left>);
  table.Set(t::CutcomRightPointAxis, &HandlePointAxis<kMoveCutting, Cutcom::Right>);
  table.Set(t::RapidPointAxisNormal, &HandlePointAxisNormal<kMoveRapid>);
  table.Set(t::FeedPointAxisNormal, &HandlePointAxisNormal<kMoveCutting>);
  table.Set(t::PlungePointAxisNormal, &HandlePointAxisNormal<kMovePlunge>);
  table.Set(t::ArcCW, &HandleArc<true, true>);
  table.Set(t::ArcCCW, &HandleArc<false, true>);
  table.Set(t::PlungeArcCW, &HandleArc<true, false>);
  table.Set(t::PlungeArcCCW, &HandleArc<false, false>);
  table.Set(t::MultaxOn, &HandleMultaxOn);
  table.Set(t::MultaxOff, &HandleMultaxOff);
  table.Set(t::RotaryAxis, &HandleRotaryAxis);
  table.Set(t::CuttingFeed, &HandleCuttingFeed);
  table.Set(t::PlungeFeed, &HandlePlungeFeed);
  table.Set(t::HighFeed, &HandleHighFeed);
}
