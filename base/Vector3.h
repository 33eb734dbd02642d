#pragma once
// Three doubles and three single-precision floats, x, y, z: the vectors every
// layer shares. INC records store points and directions as Vector3f, in that
// order; frame arithmetic, angles and contact points work in Vector3.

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

}  // namespace quorlan
