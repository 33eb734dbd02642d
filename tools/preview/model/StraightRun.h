#pragma once
// A run of points in space that one straight segment from its anchor can
// stand for: every point lies within the tolerance of the segment's line and
// no further back than the tolerance from the farthest point, so within
// tolerance * sqrt(2) of the segment. As in the flat views' merger, only the
// anchor and a cone of the directions still allowed are kept, so a run of any
// length costs constant memory. In space the cones of the points cut a lens
// out of the sphere of directions; the run keeps the largest cone inside it,
// which can only refuse a point that would have fitted, never the reverse.
// The cone is kept by its axis and the cosine and sine of its half angle, so
// the tests that nearly every point meets need no angle of their own.

#include "tools/preview/model/Vec.h"

namespace quorlan::preview {

class StraightRun {
 public:
  explicit StraightRun(double tolerance = 0) : tolerance_(tolerance) {}

  void Start(Vector3 anchor);
  /// Whether the run can end at `p` with every point so far still within the tolerance.
  bool Fits(Vector3 p) const;
  /// `p` becomes the run's end; call only after Fits(p).
  void Add(Vector3 p);
  /// Fits(p), and Add(p) when it does.
  bool TryAdd(Vector3 p);

  Vector3 anchor() const { return anchor_; }
  double tolerance() const { return tolerance_; }
  /// A run that has no cone yet (every point so far within the tolerance of
  /// its anchor, or none) goes on the same at any tolerance it still meets.
  void SetTolerance(double tolerance) { tolerance_ = tolerance; }

 private:
  bool Fits(Vector3 d, double distance) const;
  void Add(Vector3 d, double distance);

  double tolerance_;
  Vector3 anchor_;
  bool hasCone_ = false;
  Vector3 axis_;        // unit
  double cosHalf_ = 1;  // of the cone's half angle, which is at most 90 degrees
  double sinHalf_ = 0;
  double farthest_ = 0;
};

/// The angle between two unit vectors, accurate also when it is tiny.
double AngleBetweenDirections(Vector3 a, Vector3 b);

}  // namespace quorlan::preview
