/*
 * Vector and coordinate-frame arithmetic for the motion writers, in double and float forms. The
 * float frame functions compute in double and round once at the end, while float normalising works
 * in single precision with a larger minimum length. A frame is three axis vectors and an offset.
 * Its inverse uses the transposed axes, which undoes the forward transform only if they are
 * perpendicular and of unit length.
 */
#include "writers/motion/Geometry.h"

#include <cmath>

namespace quorlan::writers {

namespace {

constexpr double kDoubleNormalizeMinimum = 1e-8;
constexpr float kFloatNormalizeMinimum = 0.0001f;

}  // namespace

float VectorLength(const Vector3f& a) {
  // The sum is formed wider and stored as a float before the root is taken.
  const double x = a.x, y = a.y, z = a.z;
  // Rounding before the root can change the last digits of the result, so the cast is part of the
  // calculation.
  const float squares = static_cast<float>(x * x + y * y + z * z);
  return static_cast<float>(std::sqrt(static_cast<double>(squares)));
}

bool Normalize(Vector3& v) {
  const double length = Length(v);
  if (length < kDoubleNormalizeMinimum) return false;
  v = v * (1.0 / length);
  return true;
}

bool Normalize(Vector3f& v) {
  // The moves without a surface vector carry a zero one; its length is 0
  // without taking a root.
  if (v.x == 0 && v.y == 0 && v.z == 0) return false;
  const float length = VectorLength(v);
  if (length < kFloatNormalizeMinimum) return false;
  // Multiplying by a rounded inverse can differ in the last bit from dividing each component.
  const float inverse = 1.0f / length;
  v.x *= inverse;
  v.y *= inverse;
  v.z *= inverse;
  return true;
}

// Needs a unit u: removing (1, 0, 0) from (3, 4, 0) leaves (0, 4, 0).
void RemoveComponent(Vector3& v, const Vector3& u) { v = v + u * -Dot(u, v); }

// The result is in radians. Without r it lies between 0 and pi; with r it turns negative when the
// cross product points away from r. From x to y with r along -z gives -pi/2.
double SignedAngle(const Vector3& a, const Vector3& b, const Vector3* r) {
  const double la = Length(a);
  const double lb = Length(b);
  if (la < kDoubleNormalizeMinimum || lb < kDoubleNormalizeMinimum) return 0.0;
  const double cosine = Dot(a, b) / (la * lb);
  const Vector3 n = Cross(a, b);
  double sine = Length(n) / (la * lb);
  if (r != nullptr && Dot(n, *r) < 0) sine = -sine;
  return std::atan2(sine, cosine);
}

double AngleBetween(const Vector3& a, const Vector3& b) {
  const Vector3 reference = Cross(a, b);
  // The reference is the cross product itself, so the sine is never flipped.
  return std::fabs(SignedAngle(a, b, &reference));
}

Vector3 ApplyFrame(const Vector3& v, const context::CoordinateFrame& f, bool direction) {
  Vector3 result = f.R0 * v.x + f.R1 * v.y + f.R2 * v.z;
  if (!direction) result = result + f.T;
  return result;
}

Vector3f ApplyFrame(const Vector3f& v, const context::CoordinateFrame& f, bool direction) {
  return Vector3f::Rounded(ApplyFrame(v.Widened(), f, direction));
}

Vector3 ApplyFrameInverse(const Vector3& v, const context::CoordinateFrame& f, bool direction) {
  // The offset is taken off before the rotation, the reverse of the order in ApplyFrame.
  const Vector3 w = direction ? v : Vector3{v.x - f.T.x, v.y - f.T.y, v.z - f.T.z};
  return {Dot(w, f.R0), Dot(w, f.R1), Dot(w, f.R2)};
}

Vector3f ApplyFrameInverse(const Vector3f& v, const context::CoordinateFrame& f, bool direction) {
  return Vector3f::Rounded(ApplyFrameInverse(v.Widened(), f, direction));
}

// Applying the result with ApplyFrame matches ApplyFrameInverse with f, apart from rounding. The
// offset must be rotated as well as negated, because it is now added after the rotation.
context::CoordinateFrame InvertFrame(const context::CoordinateFrame& f) {
  context::CoordinateFrame inverse;
  inverse.R0 = {f.R0.x, f.R1.x, f.R2.x};
  inverse.R1 = {f.R0.y, f.R1.y, f.R2.y};
  inverse.R2 = {f.R0.z, f.R1.z, f.R2.z};
  inverse.T = {-Dot(f.T, f.R0), -Dot(f.T, f.R1), -Dot(f.T, f.R2)};
  return inverse;
}

}  // namespace quorlan::writers
