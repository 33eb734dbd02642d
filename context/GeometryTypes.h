#pragma once
// Coordinate frames, tool positions and the cutter's geometry, built on the
// vectors of base/Vector3.h.

#include <cstdint>

#include "base/Vector3.h"

namespace quorlan::context {

/// Rows R0, R1, R2 are the frame's axes in the outer system, T its origin.
struct CoordinateFrame {
  Vector3 R0{1, 0, 0};
  Vector3 R1{0, 1, 0};
  Vector3 R2{0, 0, 1};
  Vector3 T{0, 0, 0};
  friend bool operator==(const CoordinateFrame&, const CoordinateFrame&) = default;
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

}  // namespace quorlan::context
