#pragma once
// A CIRCLE/ arc: from the point before it to the GOTO after it, counter-
// clockwise about the circle's axis (right-hand rule). Whether it runs the
// short or the long way follows from that direction alone; an end point equal
// to the start is a full circle. A difference in height along the axis makes
// it a helix, and a small difference between the start and end radius is
// spread along the sweep so the drawn arc meets both points exactly.

#include <optional>

#include "tools/preview/model/Vec.h"

namespace quorlan::preview {

class Arc {
 public:
  static constexpr int kMaxTurns = 1000;

  /// Nothing when the axis has no length or either point lies on the axis.
  /// `turns` (CIRCLE/...,TIMES,n) adds n - 1 full turns before the end, so a
  /// helix of n turns from a point back above it has n turns in all.
  static std::optional<Arc> Through(Vector3 start, Vector3 end, Vector3 centre, Vector3 axis, int turns = 1);

  /// The point at fraction t (0 at the start, 1 at the end) of the sweep.
  Vector3 At(double t) const;
  /// Radians, in (0, 2 pi] for one turn.
  double sweep() const { return sweep_; }
  double startRadius() const { return r0_; }
  /// The circle's centre in the plane of the start point.
  Vector3 centre() const { return centre_ + axis_ * h0_; }
  /// Unit axis of the counter-clockwise motion from the start to the end.
  Vector3 axis() const { return axis_; }
  /// The direction of motion at the start (unit).
  Vector3 StartTangent() const { return v_; }
  double endRadius() const { return r1_; }
  double length() const;
  /// Grows `box` by the arc's extreme points, not only its ends.
  void AddTo(Box3& box) const;

 private:
  Vector3 centre_, axis_, u_, v_;
  double r0_ = 0, r1_ = 0, h0_ = 0, h1_ = 0, sweep_ = 0;
};

}  // namespace quorlan::preview
