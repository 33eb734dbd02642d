#pragma once
// Merges the consecutive segments of one view that the eye cannot tell apart
// at the picture's resolution: a run of points becomes one straight segment
// while every point of the run stays within the tolerance (half a pixel) of
// the segment's line and no further than the tolerance past its end, so
// within 0.71 pixel of the segment. The test needs only the run's start and a cone of directions that is
// narrowed by each new point, so a run of any length costs constant memory.
// Merged points are handed to the canvas as polylines of a bounded length.

#include <cstddef>
#include <vector>

#include "tools/preview/picture/Canvas.h"

namespace quorlan::preview {

class PathMerger {
 public:
  static constexpr double kDefaultTolerance = 0.5;
  static constexpr std::size_t kMaxPolylinePoints = 1000;

  PathMerger(ICanvas& canvas, int view, double tolerance = kDefaultTolerance);

  /// Lifts the pen: the next LineTo starts at `p`.
  void MoveTo(Vec2 p);
  /// Draws from the pen's position to `p` in `style`.
  void LineTo(Vec2 p, const LineStyle& style);
  /// Hands what is pending to the canvas; the pen stays where it is.
  void Flush();

  /// Points handed to the canvas so far (for tests and figures).
  std::size_t emittedPoints() const { return emitted_; }

 private:
  void Extend(Vec2 p);
  bool Fits(Vec2 d, double distance) const;
  void Narrow(Vec2 d, double distance);
  void Commit();
  void EmitPolyline();

  ICanvas& canvas_;
  int view_;
  double tolerance_;
  LineStyle style_;
  Vec2 pen_;
  std::vector<Vec2> points_;  // committed points of the current polyline; points_.back() is the run's anchor
  bool pending_ = false;      // a run beyond the anchor exists, ending at end_
  Vec2 end_;
  bool hasCone_ = false;
  Vec2 clockwise_, counterClockwise_;  // unit bounds of the directions still allowed
  double farthest_ = 0;
  std::size_t emitted_ = 0;
};

}  // namespace quorlan::preview
