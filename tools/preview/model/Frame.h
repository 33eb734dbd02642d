#pragma once
// A coordinate system that a statement puts in force (MCS/, CSYS/, MSYS/):
// its axes and origin in the part's system, so that a point written in it is
// placed at origin + x * X + y * Y + z * Z.

#include <optional>

#include "tools/preview/model/Vec.h"
#include "tools/preview/read/AptStatement.h"

namespace quorlan::preview {

struct Frame {
  Vec3 xAxis{1, 0, 0}, yAxis{0, 1, 0}, zAxis{0, 0, 1}, origin;

  Vec3 Point(Vec3 p) const { return origin + Direction(p); }
  Vec3 Direction(Vec3 d) const { return xAxis * d.x + yAxis * d.y + zAxis * d.z; }
  bool IsIdentity() const { return *this == Frame{}; }
  bool operator==(const Frame&) const = default;
};

/// MCS/r0,r1,r2,t: the three axes, then the origin (twelve numbers).
std::optional<Frame> FrameOfMcs(const AptStatement& s);
/// CSYS/: twelve numbers as a 3x4 matrix by rows, a11,a12,a13,d1, a21,...: the
/// columns are the axes, the last column the origin. A word alone (NOMORE,
/// OFF) ends the system.
std::optional<Frame> FrameOfCsys(const AptStatement& s);
/// MSYS/origin,x-axis,y-axis (nine numbers; Z follows from X and Y), or the origin alone.
std::optional<Frame> FrameOfMsys(const AptStatement& s);

}  // namespace quorlan::preview
