/*
 * Finds where the tool axis passes through x = 0 or y = 0 within half a move and writes QUAD and a
 * GOTO/ there. CrossesQuadrant decides per component, and QuadrantCrossing turns a yes into an
 * interpolated position. At most one crossing is written per call, so a half that crosses both
 * planes reports x only.
 */
#include "writers/motion/QuadrantCrossing.h"

#include <cmath>

#include "context/ValueErrors.h"
#include "writers/motion/AxisInterpolation.h"

namespace quorlan::writers {

namespace {

float Component(const Vector3f& v, AxisComponent k) { return k == AxisComponent::X ? v.x : v.y; }
AxisComponent Other(AxisComponent k) { return k == AxisComponent::X ? AxisComponent::Y : AxisComponent::X; }

}  // namespace

// Zero counts as positive in the sign test. A start already on the plane is no crossing in the
// first half, which keeps a move that leaves the plane from repeating it.
bool CrossesQuadrant(apt::IAptStreamOut& out, AxisComponent component, const Vector3f& a, const Vector3f& b,
                     QuadrantHalf half) {
  const float tolerance = kQuadrantTolerance;
  const float ak = Component(a, component);
  const float bk = Component(b, component);
  if (half == QuadrantHalf::First && std::fabs(ak) < tolerance) return false;
  if (half == QuadrantHalf::Second && std::fabs(bk) < tolerance) {
    if (std::fabs(ak) > tolerance && std::fabs(Component(b, Other(component))) > tolerance) out.Write("QUAD");
    return false;
  }
  return (ak < 0) != (bk < 0);
}

bool QuadrantCrossing(apt::IAptStreamOut& out, context::ConversionContext& context, const context::ToolPosition& from,
                      const context::ToolPosition& to, QuadrantHalf half, SurfaceVectors surfaces,
                      const context::CutterGeometry& cutter, context::FeedKind kind) {
  for (AxisComponent k : {AxisComponent::X, AxisComponent::Y}) {
    if (!CrossesQuadrant(out, k, from.axis, to.axis, half)) continue;
    const double ak = Component(from.axis, k);
    // The signs differ here, so the divisor cannot be zero. From -0.1 to 0.3, t is 0.1 / 0.4 =
    // 0.25.
    const double t = -ak / (static_cast<double>(Component(to.axis, k)) - ak);
    const context::ToolPosition m = Interpolate(context.state, from, to, t);
    // t assumes the component changes linearly, so the interpolated axis is measured again before
    // this crossing is written.
    if (std::fabs(Component(m.axis, k)) > kQuadrantTolerance)
      context::FailValue(k == AxisComponent::X ? "Quad vector outside of tolerance" : "Quad outside of tolerance");
    out.Write("QUAD");
    WriteGoto(out, context, m, surfaces, cutter, kind);
    return true;
  }
  return false;
}

}  // namespace quorlan::writers
