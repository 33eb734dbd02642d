#pragma once
// Three doubles and three single-precision floats, x, y, z: the vectors every
// layer shares. INC records store points and directions as Vector3f, in that
// order; frame arithmetic, angles, contact points and the preview's geometry
// work in Vector3.

#include <algorithm>
#include <cmath>

namespace quorlan {

struct Vector3 {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct Vector3f {
  float x = 0, y = 0, z = 0;

  Vector3 Widened() const { return {x, y, z}; }
  static Vector3f Rounded(const Vector3& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
  }
  friend bool operator==(const Vector3f&, const Vector3f&) = default;
};

inline Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator*(const Vector3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }

inline double Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const Vector3& a) { return std::sqrt(Dot(a, a)); }
inline double Distance(const Vector3& a, const Vector3& b) { return Length(a - b); }
/// How far `p` lies from the segment from `a` to `b` (from `a` when the two are one point).
inline double DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 d = b - a;
  const double squared = Dot(d, d);
  const double t = squared > 0 ? std::max(0.0, std::min(1.0, Dot(p - a, d) / squared)) : 0.0;
  return Distance(p, a + d * t);
}

}  // namespace quorlan
