#pragma once
// A coordinate system that a statement puts in force (MCS/, CSYS/, MSYS/),
// read into the converter's own frame (its rows the axes X, Y, Z and its
// origin T in the part's system), placed by the converter's own arithmetic.

#include <optional>

#include "context/GeometryTypes.h"
#include "tools/preview/read/AptStatement.h"
#include "writers/motion/Geometry.h"

namespace quorlan::preview {

/// Where a point written in the frame lies in the part's system: T + x X + y Y + z Z.
inline Vector3 PlacedPoint(const context::CoordinateFrame& frame, const Vector3& p) {
  return writers::ApplyFrame(p, frame, writers::kPointTransform);
}
/// A direction written in the frame, in the part's system: x X + y Y + z Z.
inline Vector3 PlacedDirection(const context::CoordinateFrame& frame, const Vector3& d) {
  return writers::ApplyFrame(d, frame, writers::kDirectionTransform);
}

/// MCS/r0,r1,r2,t: the three axes, then the origin (twelve numbers).
std::optional<context::CoordinateFrame> FrameOfMcs(const AptStatement& s);
/// CSYS/: twelve numbers as a 3x4 matrix by rows, a11,a12,a13,d1, a21,...: the
/// columns are the axes, the last column the origin. A word alone (NOMORE,
/// OFF) ends the system.
std::optional<context::CoordinateFrame> FrameOfCsys(const AptStatement& s);
/// MSYS/origin,x-axis,y-axis (nine numbers; Z follows from X and Y), or the origin alone.
std::optional<context::CoordinateFrame> FrameOfMsys(const AptStatement& s);

}  // namespace quorlan::preview
