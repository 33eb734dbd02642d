#include "tools/preview/picture/SegmentClip.h"

#include <cmath>

namespace quorlan::preview {

bool ClipSegment(Vec2& a, Vec2& b, const Rect& r) {
  const Vec2 d = b - a;
  double t0 = 0, t1 = 1;
  // Each edge: p t <= q keeps the part of the segment on the inner side.
  const double p[4] = {-d.x, d.x, -d.y, d.y};
  const double q[4] = {a.x - r.x, r.x + r.width - a.x, a.y - r.y, r.y + r.height - a.y};
  for (int k = 0; k < 4; ++k) {
    if (!std::isfinite(q[k])) return false;
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  const Vec2 start = a;
  if (t1 < 1) b = start + d * t1;
  if (t0 > 0) a = start + d * t0;
  return true;
}

}  // namespace quorlan::preview
