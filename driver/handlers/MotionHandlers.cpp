// Move records: straight moves in their four shapes (with the CUTCOM/ of the
// compensated ones), arcs, the MULTAX/ records, the rotary axis line and the
// feed values.

#include "driver/RecordDispatch.h"
#include "driver/RecordValues.h"
#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "writers/motion/Circle.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/Interpolation.h"
#include "writers/motion/LinearMotion.h"
#include "writers/tools/MachineControl.h"

namespace quorlan::driver {

namespace {

using inc::ArcLayout;
using inc::PointAxisLayout;
using inc::PointAxisNormalLayout;
using inc::PointLayout;
using inc::PointNormalLayout;

Vector3f Point(const inc::Field<Vector3f>& field, inc::Bytes payload) { return field(payload); }

/// The CUTCOM/ statement the compensated point records write first.
enum class Compensation { None, Off, Left, Right };

template <Compensation Prefix>
void CompensateFirst(Run& run) {
  if constexpr (Prefix != Compensation::None) {
    constexpr writers::CutcomSide side = Prefix == Compensation::Off    ? writers::CutcomSide::Off
                                         : Prefix == Compensation::Left ? writers::CutcomSide::Left
                                                                        : writers::CutcomSide::Right;
    // The register the last tool change brought, or a wire setting since.
    writers::WriteCutcom(run.out, side, inc::ToolChangeLayout::compensationRegister(run.loop.lastToolChange));
  }
}

context::RapidMode RapidModeFor(context::FeedKind kind) {
  return kind == context::FeedKind::Rapid ? context::RapidMode::Rapid : context::RapidMode::Feed;
}

template <context::FeedKind Kind, Compensation Prefix = Compensation::None>
void HandlePoint(Run& run, const IncRecord& record) {
  CompensateFirst<Prefix>(run);
  const Vector3f point = Point(PointLayout::point, record.payload);
  writers::SwitchRapidMode(run.out, run.context, RapidModeFor(Kind));
  if (run.settings().toolAxisVectors)
    writers::MoveWithAxis(run.out, run.context, point, run.state().defaultToolAxis, run.loop.lastPosition,
                          run.loop.cutter, Kind);
  else
    writers::WriteGoto(run.out, run.context, point, Kind);
  run.loop.lastPosition.point = point;
}

template <context::FeedKind Kind>
void HandlePointNormal(Run& run, const IncRecord& record) {
  const Vector3f point = Point(PointNormalLayout::point, record.payload);
  const Vector3f surface = Point(PointNormalLayout::surface, record.payload);
  // These records carry no axis; the fixed one stands in.
  const Vector3f axis{0, 0, 1};
  writers::SwitchRapidMode(run.out, run.context, RapidModeFor(Kind));
  writers::WriteGoto(run.out, run.context, point, axis, surface, run.loop.cutter, Kind);
  run.loop.lastPosition.point = point;
  run.loop.lastPosition.surface = surface;
}

template <context::FeedKind Kind, Compensation Prefix = Compensation::None>
void HandlePointAxis(Run& run, const IncRecord& record) {
  CompensateFirst<Prefix>(run);
  const Vector3f point = Point(PointAxisLayout::point, record.payload);
  const Vector3f axis = Point(PointAxisLayout::axis, record.payload);
  writers::MoveWithAxis(run.out, run.context, point, axis, run.loop.lastPosition, run.loop.cutter, Kind);
  run.loop.lastPosition.point = point;
  run.loop.lastPosition.axis = axis;
}

template <context::FeedKind Kind>
void HandlePointAxisNormal(Run& run, const IncRecord& record) {
  using Layout = PointAxisNormalLayout;
  context::ToolPosition target{Point(Layout::point, record.payload), Point(Layout::axis, record.payload),
                               Point(Layout::surface, record.payload)};
  writers::SwitchRapidMode(run.out, run.context, RapidModeFor(Kind));
  // Rapid records of this shape step by the feed limit too.
  writers::InterpolatedMove(run.out, run.context, run.loop.lastPosition, target, run.settings().feedAngleLimit, Kind,
                            writers::SurfaceVectors::With, run.loop.cutter);
  run.loop.lastPosition = target;
}

/// Clockwise arcs store the axis of the counter-clockwise sense; the negation
/// keeps a zero component 0 rather than -0, so it prints as 0.
Vector3f Negated(const Vector3f& v) { return {0.0f - v.x, 0.0f - v.y, 0.0f - v.z}; }

template <bool Clockwise, context::FeedKind Feed>
void HandleArc(Run& run, const IncRecord& record) {
  writers::ArcMove arc{Point(ArcLayout::center, record.payload), Point(ArcLayout::arcAxis, record.payload),
                       Point(ArcLayout::endPoint, record.payload), ArcLayout::arcRadius(record.payload)};
  if (Clockwise) arc.arcAxis = Negated(arc.arcAxis);
  writers::WriteCircle(run.out, run.context, arc, Feed);
  writers::WriteMoveGoto(run.out, run.context, arc.endPoint, context::FeedKind::Keep);
  run.loop.lastPosition.point = arc.endPoint;
}

void HandleMultaxOn(Run& run, const IncRecord&) { writers::SwitchMultax(run.HoldableOut(), run.state(), true); }

// With tool-axis vectors every move carries an axis, so MULTAX/ stays on.
void HandleMultaxOff(Run& run, const IncRecord&) {
  writers::SwitchMultax(run.HoldableOut(), run.state(), run.settings().toolAxisVectors);
}

void HandleRotaryAxis(Run& run, const IncRecord& record) {
  using Rotary = inc::RotaryAxisLayout;
  context::SharedModalState& state = run.state();
  state.axisFromRotaryLine = Rotary::rotaryKind(record.payload) == Rotary::kDerivesToolAxes;
  state.rotaryAxisPoint = Vector3f::Rounded(Rotary::rotaryPoint(record.payload));
  state.rotaryAxisDirection = Vector3f::Rounded(Rotary::rotaryDirection(record.payload));
}

void HandleCuttingFeed(Run& run, const IncRecord& record) {
  run.state().cuttingFeed = inc::FeedLayout::feed(record.payload);
}

// Outside the tool change's look-ahead the plunge value is read and left alone.
void HandlePlungeFeed(Run&, const IncRecord&) {}

void HandleHighFeed(Run& run, const IncRecord& record) {
  run.state().highFeed = inc::HighFeedLayout::feed(record.payload);
}

}  // namespace

void RegisterMotionHandlers(DispatchTable& table) {
  FamilyHandlers<inc::RecordFamily::Motion> handlers(table);
  namespace t = inc::type;
  using enum context::FeedKind;
  handlers.Set<t::RapidPoint>(&HandlePoint<Rapid>);
  handlers.Set<t::FeedPoint>(&HandlePoint<Cutting>);
  handlers.Set<t::PlungePoint>(&HandlePoint<Plunge>);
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
