#include "tools/preview/picture/PathMerger.h"

#include <algorithm>
#include <cmath>

namespace quorlan::preview {

PathMerger::PathMerger(ICanvas& canvas, int view, double tolerance)
    : canvas_(canvas), view_(view), tolerance_(tolerance) {
  points_.reserve(kMaxPolylinePoints);
}

void PathMerger::MoveTo(Vec2 p) {
  Flush();
  points_.clear();
  pen_ = p;
}

void PathMerger::LineTo(Vec2 p, const LineStyle& style) {
  if (points_.empty() || !(style == style_)) {
    Flush();
    points_.clear();
    style_ = style;
    points_.push_back(pen_);
  }
  Extend(p);
  pen_ = p;
}

void PathMerger::Flush() {
  if (pending_) Commit();
  if (points_.size() < 2) return;
  EmitPolyline();
  const Vec2 last = points_.back();
  points_.clear();
  points_.push_back(last);
}

bool PathMerger::Fits(Vec2 d, double distance) const {
  // Going back along the run would hide the turn inside the segment.
  if (distance < farthest_ - tolerance_) return false;
  if (!hasCone_) return true;
  // Also a point close to the anchor: as the run's end it sets the direction
  // that every earlier point must lie near.
  return Cross(clockwise_, d) >= 0 && Cross(d, counterClockwise_) >= 0;
}

void PathMerger::Narrow(Vec2 d, double distance) {
  if (distance <= tolerance_) return;  // every direction passes this close to the anchor
  // The directions from the anchor that pass within the tolerance of this
  // point: its own direction turned either way by asin(tolerance / distance).
  const Vec2 u = d * (1.0 / distance);
  const double s = tolerance_ / distance;
  const double c = std::sqrt(1.0 - s * s);
  const Vec2 counterClockwise{u.x * c - u.y * s, u.x * s + u.y * c};
  const Vec2 clockwise{u.x * c + u.y * s, -u.x * s + u.y * c};
  if (!hasCone_) {
    clockwise_ = clockwise;
    counterClockwise_ = counterClockwise;
    hasCone_ = true;
    return;
  }
  if (Cross(clockwise_, clockwise) > 0) clockwise_ = clockwise;
  if (Cross(counterClockwise, counterClockwise_) > 0) counterClockwise_ = counterClockwise;
}

void PathMerger::Extend(Vec2 p) {
  const Vec2 d = p - points_.back();
  const double distance = Length(d);
  if (pending_ && !Fits(d, distance)) {
    Commit();
    return Extend(p);
  }
  Narrow(d, distance);
  farthest_ = std::max(farthest_, distance);
  end_ = p;
  pending_ = true;
}

void PathMerger::Commit() {
  const Vec2 anchor = points_.back();
  if (end_.x != anchor.x || end_.y != anchor.y) points_.push_back(end_);
  pending_ = false;
  hasCone_ = false;
  farthest_ = 0;
  if (points_.size() == kMaxPolylinePoints) {
    EmitPolyline();
    const Vec2 last = points_.back();
    points_.clear();
    points_.push_back(last);
  }
}

void PathMerger::EmitPolyline() {
  canvas_.Polyline(view_, style_, points_);
  emitted_ += points_.size();
}

}  // namespace quorlan::preview
