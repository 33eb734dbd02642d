#pragma once
// Points, direction vectors, coordinate frames and the cutter's geometry. INC
// records store single precision; frame arithmetic, angles and contact points
// work in double.

#include <cstdint>

struct Vector3 {
  double x = 0, y = 0, z = 0;
};

struct Vector3f {
  float x = 0, y = 0, z = 0;

  Vector3 Widened() const { return {x, y, z}; }
  static Vector3f Rounded(const Vector3& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
  }
  friend bool operator==(const Vector3f&, const Vector3f&) = default;
};

/// Rows R0, R1, R2 are the frame's axes in the outer system, T its origin.
struct CoordinateFrame {
  Vector3 R0{1, 0, 0};
  Vector3 R1{0, 1, 0};
  Vector3 R2{0, 0, 1};
  Vector3 T{0, 0, 0};
};

struct ToolPosition {
  Vector3f point;
  Vector3f axis{0, 0, 1};
  Vector3f surface{0, 0, 1};
};

/// What the contact point of a surface move needs of the tool in use.
struct CutterGeometry {
  std::int32_t controlPoint = 0;  ///< non-zero: the corner's centre lies cornerRadius above the point along the axis
  double cornerRadius = 0;
  double radius = 0;
};
