/*
 * Turns a tool position into the statements of a straight move, in a set order: MULTAX/ if the
 * mode changes, then the feed through WriteMoveFeed, then SRFVCT/ if a surface vector is carried,
 * and GOTO/ last. The point-only form turns MULTAX off and the forms with an axis turn it on; the
 * ToolPosition form and WriteMoveGoto only pick one of these. The mode lives in context.state
 * across moves, so moves must come through here in output order.
 */
#include "writers/motion/LinearMotion.h"

#include "apt/Statement.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/Geometry.h"

namespace quorlan::writers {

namespace {

// The precision is switched only after the point is composed, so the point keeps
// settings.precision and the axis alone gets vectorPrecision. A null axis leaves the statement
// with the point only.
void WriteGotoStatement(apt::IAptStreamOut& out, const context::ConversionSettings& settings, const Vector3f& p,
                        const Vector3f* axis) {
  apt::Statement s(settings.precision);
  s << "GOTO/";
  s.Triple(p);
  if (axis != nullptr) {
    s << ',';
    s.precision(settings.vectorPrecision).Triple(*axis);
  }
  out.Write(s);
}

void WriteContactStatement(apt::IAptStreamOut& out, const Vector3f& contact, const Vector3f& surface,
                           int vectorPrecision) {
  apt::Statement s(vectorPrecision);
  s << "SRFVCT/";
  s.Triple(contact);
  s << ',';
  s.Triple(surface);
  out.Write(s);
}

// Without world coordinates v passes through unchanged. The direction flag matters because an axis
// sent as a point would also be shifted by the frame's origin.
Vector3f InFrame(const context::ConversionContext& context, const Vector3f& v, bool direction) {
  return context.settings.worldCoordinates ? ApplyFrameInverse(v, context.state.coordinateFrame, direction) : v;
}

}  // namespace

// The state is updated only after the write, so it names a mode that has been handed to the
// stream. A run of moves of the same form gets one MULTAX/ statement at its start.
bool SwitchMultax(apt::IAptStreamOut& out, context::SharedModalState& state, bool on) {
  const context::MultaxState wanted = on ? context::MultaxState::On : context::MultaxState::Off;
  if (wanted == state.multaxState) return false;
  out.Write(on ? "MULTAX/ON" : "MULTAX/OFF");
  state.multaxState = wanted;
  return true;
}

// Works from the centre of the corner circle: inwards across the axis by radius - corner, then by
// corner against the normal. With corner 1, radius 5, tip (0,0,0), axis (0,0,1), normal (1,0,0)
// and the control point set, c0 is (0,0,1) and the result (-5,0,1). The axis must have unit
// length, as RemoveComponent relies on it.
Vector3 SurfaceContactPoint(const Vector3f& point, const Vector3f& axis, const Vector3f& surface,
                            const context::CutterGeometry& cutter) {
  const double corner = cutter.cornerRadius;
  const double radius = cutter.radius;
  const Vector3 tip = point.Widened();
  const Vector3 toolAxis = axis.Widened();
  Vector3 c0 = tip;
  if (cutter.controlPoint != 0)
    c0 = {tip.x + corner * toolAxis.x, tip.y + corner * toolAxis.y, tip.z + corner * toolAxis.z};
  Vector3 u = surface.Widened();
  RemoveComponent(u, toolAxis);
  // When the surface normal runs along the axis, almost nothing is left of u and Normalize leaves
  // it as it is, so the radial term drops out instead of dividing by zero.
  Normalize(u);
  Vector3 n = surface.Widened();
  Normalize(n);
  return {c0.x + (corner - radius) * u.x - corner * n.x, c0.y + (corner - radius) * u.y - corner * n.y,
          c0.z + (corner - radius) * u.z - corner * n.z};
}

void WriteGoto(apt::IAptStreamOut& out, context::ConversionContext& context, const Vector3f& point,
               context::FeedKind kind) {
  const Vector3f p = InFrame(context, point, kPointTransform);
  SwitchMultax(out, context.state, false);
  WriteMoveFeed(out, context, kind);
  WriteGotoStatement(out, context.settings, p, nullptr);
}

void WriteGoto(apt::IAptStreamOut& out, context::ConversionContext& context, const Vector3f& point,
               const Vector3f& axis, context::FeedKind kind) {
  const Vector3f p = InFrame(context, point, kPointTransform);
  SwitchMultax(out, context.state, true);
  WriteMoveFeed(out, context, kind);
  const Vector3f a = InFrame(context, axis, kDirectionTransform);
  WriteGotoStatement(out, context.settings, p, &a);
}

void WriteGoto(apt::IAptStreamOut& out, context::ConversionContext& context, const Vector3f& point,
               const Vector3f& axis, const Vector3f& surface, const context::CutterGeometry& cutter,
               context::FeedKind kind) {
  const context::CoordinateFrame& frame = context.state.coordinateFrame;
  const bool world = context.settings.worldCoordinates;
  // The surface vector goes through the frame also without world coordinates.
  Vector3f s =
      world ? ApplyFrame(surface, frame, kDirectionTransform) : ApplyFrameInverse(surface, frame, kDirectionTransform);
  // Computed in double and rounded to float once. This comes before the block below, since point,
  // axis and s have to be in the same coordinates for the cutter offsets to add up.
  Vector3f contact = Vector3f::Rounded(SurfaceContactPoint(point, axis, s, cutter));
  Vector3f p = point;
  Vector3f a = axis;
  if (world) {
    p = ApplyFrameInverse(point, frame, kPointTransform);
    contact = ApplyFrameInverse(contact, frame, kPointTransform);
    // Undoes the turn made for the contact calculation. Contact and point take the origin into
    // account; s and a are only rotated.
    s = ApplyFrameInverse(s, frame, kDirectionTransform);
    a = ApplyFrameInverse(axis, frame, kDirectionTransform);
  }
  SwitchMultax(out, context.state, true);
  WriteMoveFeed(out, context, kind);
  WriteContactStatement(out, contact, s, context.settings.vectorPrecision);
  WriteGotoStatement(out, context.settings, p, &a);
}

void WriteGoto(apt::IAptStreamOut& out, context::ConversionContext& context, const context::ToolPosition& position,
               SurfaceVectors surfaces, const context::CutterGeometry& cutter, context::FeedKind kind) {
  if (surfaces == SurfaceVectors::With)
    WriteGoto(out, context, position.point, position.axis, position.surface, cutter, kind);
  else
    WriteGoto(out, context, position.point, position.axis, kind);
}

// With toolAxisVectors set, even a move without an axis of its own takes the axis form and so
// switches MULTAX on.
void WriteMoveGoto(apt::IAptStreamOut& out, context::ConversionContext& context, const Vector3f& point,
                   context::FeedKind kind) {
  if (context.settings.toolAxisVectors)
    WriteGoto(out, context, point, context.state.defaultToolAxis, kind);
  else
    WriteGoto(out, context, point, kind);
}

}  // namespace quorlan::writers
