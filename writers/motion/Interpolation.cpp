#include "writers/motion/Interpolation.h"

#include <cmath>

#include "inc/NumberConversions.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/Geometry.h"
#include "writers/motion/QuadrantCrossing.h"

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kHalfWay = 0.5;
constexpr double kNeverSubdividedDegrees = 180.0;

Vector3f Plus(const Vector3f& a, const Vector3f& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3f Minus(const Vector3f& a, const Vector3f& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

/// (to - from) / n per component, formed wider and rounded to float once.
Vector3f Increment(const Vector3f& from, const Vector3f& to, std::int32_t n) {
  const Vector3 f = from.Widened();
  const Vector3 t = to.Widened();
  return Vector3f::Rounded({(t.x - f.x) / n, (t.y - f.y) / n, (t.z - f.z) / n});
}

/// from + (to - from)·t per component in double, rounded to float.
Vector3f Blend(const Vector3f& from, const Vector3f& to, double t) {
  const Vector3 f = from.Widened();
  const Vector3 g = to.Widened();
  return Vector3f::Rounded({f.x + (g.x - f.x) * t, f.y + (g.y - f.y) * t, f.z + (g.z - f.z) * t});
}

Vector3f Normalized(Vector3f v) {
  Normalize(v);
  return v;
}

struct Increments {
  Vector3f point, axis, surface;
};

void WriteSteps(quorlan::IAptStreamOut& out, ConversionContext& context, ToolPosition& last, const ToolPosition& target,
                std::int32_t n, MoveKind kind, SurfaceVectors surfaces, const CutterGeometry& cutter) {
  const bool withSurface = surfaces == SurfaceVectors::With;
  const Increments step{Increment(last.point, target.point, n), Increment(last.axis, target.axis, n),
                        withSurface ? Increment(last.surface, target.surface, n) : Vector3f{}};
  const bool rotary = context.state.axisFromRotaryLine;
  ToolPosition acc = last;
  for (std::int32_t i = 0; i < n; ++i) {
    acc.point = Plus(acc.point, step.point);
    ToolPosition q = acc;
    if (rotary) {
      q.axis = RotaryAxisAt(context.state, acc.point);
    } else {
      acc.axis = Plus(acc.axis, step.axis);
      q.axis = Normalized(acc.axis);
    }
    if (withSurface) {
      acc.surface = Plus(acc.surface, step.surface);
      q.surface = Normalized(acc.surface);
    }
    WriteGoto(out, context, q, surfaces, cutter, kind);
    last = q;
  }
}

}  // namespace

std::int32_t StepCount(const Vector3f& from, const Vector3f& to, double limitDegrees) {
  const Vector3 a = from.Widened();
  const Vector3 b = to.Widened();
  // A count that no int32 holds (a limit of 0, or one so small that the count
  // overflows) means no subdivision, as the machine's conversion answers.
  return inc::TruncatedToInt32(std::ceil(AngleBetween(&a, &b) / (limitDegrees * kDegreesToRadians)));
}

Vector3f RotaryAxisAt(const SharedModalState& state, const Vector3f& point) {
  const Vector3f& o = state.rotaryAxisPoint;
  const Vector3f& d = state.rotaryAxisDirection;
  const Vector3f along = Minus(point, o);
  const float h = static_cast<float>(static_cast<double>(d.x) * along.x + static_cast<double>(d.y) * along.y +
                                     static_cast<double>(d.z) * along.z);
  const Vector3f foot{o.x + h * d.x, o.y + h * d.y, o.z + h * d.z};
  return Normalized(Minus(point, foot));
}

ToolPosition Interpolate(const SharedModalState& state, const ToolPosition& from, const ToolPosition& to, double t) {
  ToolPosition result;
  result.point = Blend(from.point, to.point, t);
  result.axis = state.axisFromRotaryLine ? RotaryAxisAt(state, result.point) : Normalized(Blend(from.axis, to.axis, t));
  result.surface = Normalized(Blend(from.surface, to.surface, t));
  return result;
}

void InterpolatedMove(quorlan::IAptStreamOut& out, ConversionContext& context, ToolPosition& last, ToolPosition& target,
                      double limitDegrees, MoveKind kind, SurfaceVectors surfaces, const CutterGeometry& cutter) {
  Normalize(target.axis);
  Normalize(target.surface);
  // No turn exceeds half a circle, so a limit of 180 degrees or more never
  // asks for steps; most runs keep the default 360 and skip the angle.
  const std::int32_t n = limitDegrees >= kNeverSubdividedDegrees ? 1 : StepCount(last.axis, target.axis, limitDegrees);
  if (n > 1) {
    WriteSteps(out, context, last, target, n, kind, surfaces, cutter);
    return;
  }
  if (context.settings.quadrantMotion) {
    const ToolPosition mid = Interpolate(context.state, last, target, kHalfWay);
    QuadrantCrossing(out, context, last, mid, QuadrantHalf::First, surfaces, cutter, kind);
    QuadrantCrossing(out, context, mid, target, QuadrantHalf::Second, surfaces, cutter, kind);
  }
  WriteGoto(out, context, target, surfaces, cutter, kind);
}

void MoveWithAxis(quorlan::IAptStreamOut& out, ConversionContext& context, const Vector3f& point, const Vector3f& axis,
                  ToolPosition& last, const CutterGeometry& cutter, MoveKind kind) {
  const bool rapid = kind == MoveKind::Rapid;
  SwitchRapidMode(out, context, rapid ? RapidMode::Rapid : RapidMode::Feed);
  const double limit = rapid ? context.settings.rapidAngleLimit : context.settings.feedAngleLimit;
  ToolPosition target{point, axis, Vector3f{0, 0, 0}};
  InterpolatedMove(out, context, last, target, limit, kind, SurfaceVectors::Without, cutter);
}
