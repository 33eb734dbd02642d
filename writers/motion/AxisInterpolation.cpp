/*
 * Computes positions along a multi-axis move and writes nothing. StepCount tells how finely a turn
 * of the axis is divided, and Interpolate gives the position at one fraction of the move. Blending
 * is linear and done in double; the result is rounded to float, and directions are then scaled
 * back to unit length. The modal state is only read.
 */
#include "writers/motion/AxisInterpolation.h"

#include <cmath>

#include "context/NumberConversions.h"
#include "writers/motion/Geometry.h"

namespace quorlan::writers {

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;

Vector3f Minus(const Vector3f& a, const Vector3f& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

/// from + (to - from)·t per component in double, rounded to float.
Vector3f Blend(const Vector3f& from, const Vector3f& to, double t) {
  const Vector3 f = from.Widened();
  const Vector3 g = to.Widened();
  return Vector3f::Rounded({f.x + (g.x - f.x) * t, f.y + (g.y - f.y) * t, f.z + (g.z - f.z) * t});
}

}  // namespace

Vector3f Normalized(Vector3f v) {
  Normalize(v);
  return v;
}

// Rounds up, so a turn of 10 degrees with a limit of 3 gives 3.33 and therefore 4 steps.
std::int32_t StepCount(const Vector3f& from, const Vector3f& to, double limitDegrees) {
  const Vector3 a = from.Widened();
  const Vector3 b = to.Widened();
  // A count that no int32 holds (a limit of 0, or one so small that the count
  // overflows) means no subdivision, as the machine's conversion answers.
  return context::TruncatedToInt32(std::ceil(AngleBetween(a, b) / (limitDegrees * kDegreesToRadians)));
}

// Drops a perpendicular from the point to the rotary line and returns the direction from its foot
// to the point. The line's direction must have unit length, since h is not divided by it. For a
// line along z through the origin, point (3, 4, 7) has h 7 and foot (0, 0, 7), giving (0.6, 0.8,
// 0).
Vector3f RotaryAxisAt(const context::SharedModalState& state, const Vector3f& point) {
  const Vector3f& o = state.rotaryAxisPoint;
  const Vector3f& d = state.rotaryAxisDirection;
  const Vector3f along = Minus(point, o);
  const float h = static_cast<float>(static_cast<double>(d.x) * along.x + static_cast<double>(d.y) * along.y +
                                     static_cast<double>(d.z) * along.z);
  const Vector3f foot{o.x + h * d.x, o.y + h * d.y, o.z + h * d.z};
  return Normalized(Minus(point, foot));
}

context::ToolPosition Interpolate(const context::SharedModalState& state, const context::ToolPosition& from,
                                  const context::ToolPosition& to, double t) {
  context::ToolPosition result;
  // The point must be set first, because the rotary axis is derived from it.
  result.point = Blend(from.point, to.point, t);
  result.axis = state.axisFromRotaryLine ? RotaryAxisAt(state, result.point) : Normalized(Blend(from.axis, to.axis, t));
  result.surface = Normalized(Blend(from.surface, to.surface, t));
  return result;
}

}  // namespace quorlan::writers
