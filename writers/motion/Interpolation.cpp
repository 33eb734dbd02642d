#include "writers/motion/Interpolation.h"

#include <cmath>

#include "writers/motion/FeedStatements.h"
#include "writers/motion/Geometry.h"
#include "writers/motion/QuadrantCrossing.h"

namespace quorlan::writers {

namespace {

constexpr double kHalfWay = 0.5;
constexpr double kNeverSubdividedDegrees = 180.0;
constexpr std::int32_t kStepsBetweenReports = (1 << 16) - 1;  // a mask: every 65536 steps

Vector3f Plus(const Vector3f& a, const Vector3f& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

/// (to - from) / n per component, formed wider and rounded to float once.
Vector3f Increment(const Vector3f& from, const Vector3f& to, std::int32_t n) {
  const Vector3 f = from.Widened();
  const Vector3 t = to.Widened();
  return Vector3f::Rounded({(t.x - f.x) / n, (t.y - f.y) / n, (t.z - f.z) / n});
}

struct Increments {
  Vector3f point, axis, surface;
};

void WriteSteps(apt::IAptStreamOut& out, context::ConversionContext& context, context::ToolPosition& last,
                const context::ToolPosition& target, std::int32_t n, context::FeedKind kind, SurfaceVectors surfaces,
                const context::CutterGeometry& cutter) {
  const bool withSurface = surfaces == SurfaceVectors::With;
  const Increments step{Increment(last.point, target.point, n), Increment(last.axis, target.axis, n),
                        withSurface ? Increment(last.surface, target.surface, n) : Vector3f{}};
  const bool rotary = context.state.axisFromRotaryLine;
  const auto total = static_cast<std::uint64_t>(n);
  context::IStepProgress* progress = total > context::kManyStepsReported ? context.stepProgress : nullptr;
  context::ToolPosition acc = last;
  for (std::int32_t i = 0; i < n; ++i) {
    if (progress && (i & kStepsBetweenReports) == 0) progress->Steps(static_cast<std::uint64_t>(i), total);
    if (i == n - 1) {
      // The float sums drift from the target over many steps (and in the
      // last digit over a few), so the move ends on its own target, as a
      // move that is not cut into steps would.
      context::ToolPosition end = target;
      if (!withSurface) end.surface = acc.surface;
      WriteGoto(out, context, end, surfaces, cutter, kind);
      last = end;
      break;
    }
    acc.point = Plus(acc.point, step.point);
    context::ToolPosition q = acc;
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

void InterpolatedMove(apt::IAptStreamOut& out, context::ConversionContext& context, context::ToolPosition& last,
                      context::ToolPosition& target, double limitDegrees, context::FeedKind kind,
                      SurfaceVectors surfaces, const context::CutterGeometry& cutter) {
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
    const context::ToolPosition mid = Interpolate(context.state, last, target, kHalfWay);
    QuadrantCrossing(out, context, last, mid, QuadrantHalf::First, surfaces, cutter, kind);
    QuadrantCrossing(out, context, mid, target, QuadrantHalf::Second, surfaces, cutter, kind);
  }
  WriteGoto(out, context, target, surfaces, cutter, kind);
}

void MoveWithAxis(apt::IAptStreamOut& out, context::ConversionContext& context, const Vector3f& point,
                  const Vector3f& axis, context::ToolPosition& last, const context::CutterGeometry& cutter,
                  context::FeedKind kind) {
  const bool rapid = kind == context::FeedKind::Rapid;
  SwitchRapidMode(out, context, rapid ? context::RapidMode::Rapid : context::RapidMode::Feed);
  const double limit = rapid ? context.settings.rapidAngleLimit : context.settings.feedAngleLimit;
  context::ToolPosition target{point, axis, Vector3f{0, 0, 0}};
  InterpolatedMove(out, context, last, target, limit, kind, SurfaceVectors::Without, cutter);
}

}  // namespace quorlan::writers
