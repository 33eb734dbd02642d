// Move records: straight moves in their four shapes (with the CUTCOM/ of the
// compensated ones), arcs, the MULTAX/ records, the rotary axis line and the
// feed values.

#include "driver/RecordDispatch.h"
#include "driver/values/MotionValues.h"
#include "inc/RecordTypes.h"
#include "writers/motion/Circle.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/Interpolation.h"
#include "writers/motion/LinearMotion.h"
#include "writers/tools/MachineControl.h"

namespace quorlan::driver {

namespace {

/// The CUTCOM/ statement the compensated point records write first.
enum class Compensation { None, Off, Left, Right };

// Writes the CUTCOM/ statement of a compensated record; for None the body is discarded at compile
// time, so plain points share the same handlers.
template <Compensation Prefix>
void CompensateFirst(Run& run) {
  if constexpr (Prefix != Compensation::None) {
    constexpr writers::CutcomSide side = Prefix == Compensation::Off    ? writers::CutcomSide::Off
                                         : Prefix == Compensation::Left ? writers::CutcomSide::Left
                                                                        : writers::CutcomSide::Right;
    // The register is read at this moment, so the statement carries the value of the latest tool
    // change or wire setting, or 0 before either.
    writers::WriteCutcom(run.out, side, run.loop.compensationRegister);
  }
}

// Only Rapid selects rapid mode; Cutting, Plunge and Keep all give Feed.
context::RapidMode RapidModeFor(context::FeedKind kind) {
  return kind == context::FeedKind::Rapid ? context::RapidMode::Rapid : context::RapidMode::Feed;
}

// Handles records that hold a point alone. For CutcomLeftPoint, which runs with Cutting and Left,
// the order is the CUTCOM/ statement, the switch to feed mode, then the move.
template <context::FeedKind Kind, Compensation Prefix = Compensation::None>
void HandlePoint(Run& run, const IncRecord& record) {
  CompensateFirst<Prefix>(run);
  const Vector3f point = DecodePoint(record.payload);
  writers::SwitchRapidMode(run.out, run.context, RapidModeFor(Kind));
  // The record has no axis of its own, so with tool-axis vectors switched on the default axis from
  // the shared state is used.
  if (run.settings().toolAxisVectors)
    writers::MoveWithAxis(run.out, run.context, point, run.state().defaultToolAxis, run.loop.lastPosition,
                          run.loop.Cutter(), Kind);
  else
    writers::WriteGoto(run.out, run.context, point, Kind);
  // Stored only after the move, because MoveWithAxis above needs the position the tool comes from.
  // The next move starts from this point.
  run.loop.lastPosition.point = point;
}

// Handles records with a point and a surface vector.
template <context::FeedKind Kind>
void HandlePointNormal(Run& run, const IncRecord& record) {
  const PointAndVector move = DecodePointNormal(record.payload);
  // These records carry no axis; the fixed one stands in.
  const Vector3f axis{0, 0, 1};
  writers::SwitchRapidMode(run.out, run.context, RapidModeFor(Kind));
  writers::WriteGoto(run.out, run.context, move.point, axis, move.vector, run.loop.Cutter(), Kind);
  run.loop.lastPosition.point = move.point;
  run.loop.lastPosition.surface = move.vector;
}

// Handles records that bring their own tool axis, which is used whatever the toolAxisVectors
// setting says.
template <context::FeedKind Kind, Compensation Prefix = Compensation::None>
void HandlePointAxis(Run& run, const IncRecord& record) {
  CompensateFirst<Prefix>(run);
  const PointAndVector move = DecodePointAxis(record.payload);
  writers::MoveWithAxis(run.out, run.context, move.point, move.vector, run.loop.lastPosition, run.loop.Cutter(), Kind);
  // Both values are replaced after the move, since the call above takes the old position as its
  // start. The surface vector is not assigned here.
  run.loop.lastPosition.point = move.point;
  run.loop.lastPosition.axis = move.vector;
}

// Handles records with point, axis and surface vector, moving from the last position to the target
// in steps limited by feedAngleLimit.
template <context::FeedKind Kind>
void HandlePointAxisNormal(Run& run, const IncRecord& record) {
  context::ToolPosition target = DecodePointAxisNormal(record.payload);
  writers::SwitchRapidMode(run.out, run.context, RapidModeFor(Kind));
  // Rapid records of this shape step by the feed limit too.
  writers::InterpolatedMove(run.out, run.context, run.loop.lastPosition, target, run.settings().feedAngleLimit, Kind,
                            writers::SurfaceVectors::With, run.loop.Cutter());
  // The whole position is replaced, whereas the other move handlers here assign single members.
  run.loop.lastPosition = target;
}

// Handles arcs. The direction is not read from the record but fixed by the record type through the
// template argument.
template <bool Clockwise, context::FeedKind Feed>
void HandleArc(Run& run, const IncRecord& record) {
  writers::ArcMove arc = DecodeArc(record.payload, Clockwise);
  writers::WriteCircle(run.out, run.context, arc, Feed);
  // The circle statement is followed by a move to the arc's end point. The feed was already given
  // to WriteCircle, so this move uses Keep.
  writers::WriteMoveGoto(run.out, run.context, arc.endPoint, context::FeedKind::Keep);
  run.loop.lastPosition.point = arc.endPoint;
}

// Goes through HoldableOut, as does the off handler: while operation text is held back, the
// MULTAX/ line joins that text in sequence instead of getting ahead of it in the file.
void HandleMultaxOn(Run& run, const IncRecord&) { writers::SwitchMultax(run.HoldableOut(), run.state(), true); }

// With tool-axis vectors every move carries an axis, so MULTAX/ stays on.
void HandleMultaxOff(Run& run, const IncRecord&) {
  writers::SwitchMultax(run.HoldableOut(), run.state(), run.settings().toolAxisVectors);
}

// Writes no statement; the line's point, direction and the flag for deriving axes go into the
// shared state, where they stay until the next such record.
void HandleRotaryAxis(Run& run, const IncRecord& record) {
  const RotaryLine line = DecodeRotaryAxis(record.payload);
  context::SharedModalState& state = run.state();
  state.axisFromRotaryLine = line.derivesToolAxes;
  state.rotaryAxisPoint = line.point;
  state.rotaryAxisDirection = line.direction;
}

// The feed is only stored here, without a statement of its own.
void HandleCuttingFeed(Run& run, const IncRecord& record) { run.state().cuttingFeed = DecodeFeed(record.payload); }

// Outside the tool change's look-ahead the plunge value is read and left alone.
void HandlePlungeFeed(Run&, const IncRecord&) {}

void HandleHighFeed(Run& run, const IncRecord& record) { run.state().highFeed = DecodeHighFeed(record.payload); }

}  // namespace

// Ties each motion record type to a handler instantiation. Feed kind, compensation and arc
// direction are template arguments, so a handler learns them from its registration and not from
// record.type.
void RegisterMotionHandlers(DispatchTable& table) {
  FamilyHandlers<inc::RecordFamily::Motion> handlers(table);
  namespace t = inc::type;
  using enum context::FeedKind;
  handlers.Set<t::RapidPoint>(&HandlePoint<Rapid>);
  handlers.Set<t::FeedPoint>(&HandlePoint<Cutting>);
  handlers.Set<t::PlungePoint>(&HandlePoint<Plunge>);
  // The compensated types, with or without an axis, are all registered with the cutting feed.
  handlers.Set<t::CutcomOffPoint>(&HandlePoint<Cutting, Compensation::Off>);
  handlers.Set<t::CutcomLeftPoint>(&HandlePoint<Cutting, Compensation::Left>);
  handlers.Set<t::CutcomRightPoint>(&HandlePoint<Cutting, Compensation::Right>);
  handlers.Set<t::RapidPointNormal>(&HandlePointNormal<Rapid>);
  handlers.Set<t::FeedPointNormal>(&HandlePointNormal<Cutting>);
  handlers.Set<t::PlungePointNormal>(&HandlePointNormal<Plunge>);
  handlers.Set<t::RapidPointAxis>(&HandlePointAxis<Rapid>);
  handlers.Set<t::FeedPointAxis>(&HandlePointAxis<Cutting>);
  handlers.Set<t::PlungePointAxis>(&HandlePointAxis<Plunge>);
  handlers.Set<t::CutcomOffPointAxis>(&HandlePointAxis<Cutting, Compensation::Off>);
  handlers.Set<t::CutcomLeftPointAxis>(&HandlePointAxis<Cutting, Compensation::Left>);
  handlers.Set<t::CutcomRightPointAxis>(&HandlePointAxis<Cutting, Compensation::Right>);
  handlers.Set<t::RapidPointAxisNormal>(&HandlePointAxisNormal<Rapid>);
  handlers.Set<t::FeedPointAxisNormal>(&HandlePointAxisNormal<Cutting>);
  handlers.Set<t::PlungePointAxisNormal>(&HandlePointAxisNormal<Plunge>);
  // The first argument is Clockwise, so the CW types pass true and the CCW types false; a swap
  // would compile and reverse the arcs.
  handlers.Set<t::ArcCW>(&HandleArc<true, Cutting>);
  handlers.Set<t::ArcCCW>(&HandleArc<false, Cutting>);
  handlers.Set<t::PlungeArcCW>(&HandleArc<true, Plunge>);
  handlers.Set<t::PlungeArcCCW>(&HandleArc<false, Plunge>);
  handlers.Set<t::MultaxOn>(&HandleMultaxOn);
  handlers.Set<t::MultaxOff>(&HandleMultaxOff);
  handlers.Set<t::RotaryAxis>(&HandleRotaryAxis);
  handlers.Set<t::CuttingFeed>(&HandleCuttingFeed);
  handlers.Set<t::PlungeFeed>(&HandlePlungeFeed);
  handlers.Set<t::HighFeed>(&HandleHighFeed);
}

}  // namespace quorlan::driver
