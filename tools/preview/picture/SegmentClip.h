#pragma once
// Cuts a polyline to a rectangle before it is painted: a painter that strokes
// a long segment (and dashes it) along its whole length, also where it lies
// outside the picture, spends time on pixels nobody sees. What lies inside is
// handed on as runs of connected points.

#include <span>
#include <vector>

#include "tools/preview/picture/Canvas.h"

namespace quorlan::preview {

/// The part of segment a-b inside `r` (Liang-Barsky); false when none is.
bool ClipSegment(Vec2& a, Vec2& b, const Rect& r);

class PolylineClipper {
 public:
  /// Calls `run(std::span<const Vec2>)` for each connected piece inside `r` with at least two points.
  template <typename Run>
  void Clip(std::span<const Vec2> points, const Rect& r, Run&& run) {
    run_.clear();
    for (std::size_t i = 1; i < points.size(); ++i) {
      Vec2 a = points[i - 1], b = points[i];
      const bool aInside = r.Contains(a);
      if (!ClipSegment(a, b, r)) {
        Flush(run);
        continue;
      }
      // A piece that enters the rectangle starts a new run.
      if (!aInside || run_.empty()) {
        Flush(run);
        run_.push_back(a);
      }
      run_.push_back(b);
      if (!r.Contains(points[i])) Flush(run);
    }
    Flush(run);
  }

 private:
  template <typename Run>
  void Flush(Run& run) {
    if (run_.size() >= 2) run(std::span<const Vec2>(run_));
    run_.clear();
  }

  std::vector<Vec2> run_;
};

}  // namespace quorlan::preview
