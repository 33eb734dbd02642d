#pragma once
// The toolpath's geometry: points and directions in the part's space are
// the core's Vector3 (base/Vector3.h, with its arithmetic); here points on
// the picture in pixels, and the box that bounds a toolpath.

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Vector3.h"

namespace quorlan::preview {

struct Vec2 {
  double x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
inline double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
/// Positive when b lies counter-clockwise of a (in a y-up frame).
inline double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline double Length(Vec2 a) { return std::sqrt(Dot(a, a)); }

/// An axis-aligned box that starts empty and grows by the points it is given.
struct Box3 {
  Vector3 min{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
              std::numeric_limits<double>::infinity()};
  Vector3 max{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
              -std::numeric_limits<double>::infinity()};

  bool empty() const { return min.x > max.x; }
  void Add(Vector3 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  Vector3 size() const { return empty() ? Vector3{} : max - min; }
};

}  // namespace quorlan::preview
