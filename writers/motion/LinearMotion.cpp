#include "writers/motion/LinearMotion.h"

#include <stdexcept>

#include "inc/ByteFields.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/Geometry.h"
#include "writers/motion/MotionText.h"

namespace {

// Fields of the full tool definition read for the contact point.
constexpr std::size_t kControlPointOffset = 56;
constexpr std::size_t kCornerRadiusOffset = 76;
constexpr std::size_t kRadiusOffset = 84;

constexpr std::int32_t kMultaxOff = 0;
constexpr std::int32_t kMultaxOn = 1;

void AppendGotoStatement(ConversionContext& context, const Vector3f& p, const Vector3f* axis) {
  motiontext::StatementText s;
  s << "GOTO/";
  s.Triple(p, context.settings.precision);
  if (axis != nullptr) {
    s.Comma();
    s.Triple(*axis, context.settings.vectorPrecision);
  }
  s.WriteTo(context.out);
}

void WriteContactStatement(quorlan::AptStreamOut& out, const Vector3f& contact, const Vector3f& surface,
                           int vectorPrecision) {
  motiontext::StatementText s;
  s << "SRFVCT/";
  s.Triple(contact, vectorPrecision);
  s.Comma();
  s.Triple(surface, vectorPrecision);
  s.WriteTo(out);
}

void WriteContactGoto(ConversionContext& context, const Vector3f& point, const Vector3f& axis, const Vector3f& surface,
                      const ToolRecord& cutter, int moveKind) {
  const CoordinateFrame& frame = context.state.coordinateFrame;
  const bool world = context.settings.worldCoordinates;
  // The surface vector goes through the frame also without world coordinates.
  Vector3f s =
      world ? ApplyFrame(surface, frame, kDirectionTransform) : ApplyFrameInverse(surface, frame, kDirectionTransform);
  Vector3f contact = Vector3f::Rounded(SurfaceContactPoint(point, axis, s, cutter));
  Vector3f p = point;
  Vector3f a = axis;
  if (world) {
    p = ApplyFrameInverse(point, frame, kPointTransform);
    contact = ApplyFrameInverse(contact, frame, kPointTransform);
    s = ApplyFrameInverse(s, frame, kDirectionTransform);
    a = ApplyFrameInverse(axis, frame, kDirectionTransform);
  }
  UpdateMultax(context, true);
  WriteMoveFeed(context, moveKind);
  WriteContactStatement(context.out, contact, s, context.settings.vectorPrecision);
  AppendGotoStatement(context, p, &a);
}

}  // namespace

bool SwitchMultax(ConversionContext& context, bool on) {
  if ((on ? kMultaxOn : kMultaxOff) == context.state.multaxState) return false;
  context.out.Write(on ? "MULTAX/ON" : "MULTAX/OFF");
  return true;
}

bool AppendMultax(std::string& text, bool on, std::int32_t multaxState) {
  if ((on ? kMultaxOn : kMultaxOff) == multaxState) return false;
  text += on ? "MULTAX/ON" : "MULTAX/OFF";
  text += '\n';
  return true;
}

void UpdateMultax(ConversionContext& context, bool on) {
  if (SwitchMultax(context, on)) context.state.multaxState = on ? kMultaxOn : kMultaxOff;
}

const Vector3f* MoveAxis(ConversionContext& context) {
  return context.settings.toolAxisVectors ? &context.state.defaultToolAxis : nullptr;
}

Vector3 SurfaceContactPoint(const Vector3f& point, const Vector3f& axis, const Vector3f& surface,
                            const ToolRecord& cutter) {
  const inc::Bytes tool(cutter);
  const double r = inc::F64(tool, kCornerRadiusOffset);
  const double R = inc::F64(tool, kRadiusOffset);
  const Vector3 P = point.Widened();
  const Vector3 A = axis.Widened();
  Vector3 c0 = P;
  if (inc::I32(tool, kControlPointOffset) != 0) c0 = {P.x + r * A.x, P.y + r * A.y, P.z + r * A.z};
  Vector3 u = surface.Widened();
  RemoveComponent(&u, &A);
  Normalize(u);
  Vector3 n = surface.Widened();
  Normalize(n);
  return {c0.x + (r - R) * u.x - r * n.x, c0.y + (r - R) * u.y - r * n.y, c0.z + (r - R) * u.z - r * n.z};
}

void WriteGoto(ConversionContext& context, const Vector3f& point, const Vector3f* axis, const Vector3f* surface,
               const ToolRecord* cutter, int moveKind) {
  if (surface != nullptr && axis == nullptr) throw std::runtime_error("v == 0!");
  if (surface != nullptr && cutter == nullptr) throw std::runtime_error("No cutter!");
  if (surface != nullptr) {
    WriteContactGoto(context, point, *axis, *surface, *cutter, moveKind);
    return;
  }
  const bool world = context.settings.worldCoordinates;
  const CoordinateFrame& frame = context.state.coordinateFrame;
  const Vector3f p = world ? ApplyFrameInverse(point, frame, kPointTransform) : point;
  UpdateMultax(context, axis != nullptr);
  WriteMoveFeed(context, moveKind);
  if (axis == nullptr) {
    AppendGotoStatement(context, p, nullptr);
    return;
  }
  const Vector3f a = world ? ApplyFrameInverse(*axis, frame, kDirectionTransform) : *axis;
  AppendGotoStatement(context, p, &a);
}
