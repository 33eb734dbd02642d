#pragma once
// Vector and frame arithmetic for the motion writers. Pure functions on
// values; nothing here writes output, keeps state or allocates.

#include "context/GeometryTypes.h"

namespace quorlan::writers {

// Dot, Cross and Length of Vector3 are base/'s (base/Vector3.h).

/// The length of a single-precision vector as the converter forms it.
float VectorLength(const Vector3f& a);

/// Scales to unit length; a vector shorter than 1e-8 stays as it is (false).
bool Normalize(Vector3& v);
/// Single-precision form; the threshold is 0.0001.
bool Normalize(Vector3f& v);

/// Removes from v its part along the unit vector u.
void RemoveComponent(Vector3& v, const Vector3& u);

/// Angle from a to b in (-pi, pi]; negative when Cross(a, b) points against r.
double SignedAngle(const Vector3& a, const Vector3& b, const Vector3* r = nullptr);
/// Unsigned angle in [0, pi].
double AngleBetween(const Vector3& a, const Vector3& b);

/// Frame coordinates to outer coordinates (directions ignore the origin).
Vector3 ApplyFrame(const Vector3& v, const context::CoordinateFrame& frame, bool direction);
Vector3f ApplyFrame(const Vector3f& v, const context::CoordinateFrame& frame, bool direction);
/// Outer coordinates to frame coordinates.
Vector3 ApplyFrameInverse(const Vector3& v, const context::CoordinateFrame& frame, bool direction);
Vector3f ApplyFrameInverse(const Vector3f& v, const context::CoordinateFrame& frame, bool direction);
/// Transposed rotation with the matching origin; the true inverse for orthonormal rows.
context::CoordinateFrame InvertFrame(const context::CoordinateFrame& frame);

inline constexpr bool kPointTransform = false;
inline constexpr bool kDirectionTransform = true;

/// Degrees per radian as the converter has always used it: eight decimals,
/// so a vertical view direction prints as 89.9999999952 at ten decimals.
inline constexpr double kDegreesPerRadian = 57.29577951;

}  // namespace quorlan::writers
