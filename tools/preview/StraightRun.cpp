#include "tools/preview/StraightRun.h"

#include <algorithm>
#include <cmath>

namespace preview {

double AngleBetweenDirections(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)); }

void StraightRun::Start(Vec3 anchor) {
  anchor_ = anchor;
  hasCone_ = false;
  farthest_ = 0;
}

bool StraightRun::Fits(Vec3 p) const {
  const Vec3 d = p - anchor_;
  const double distance = Length(d);
  // Going back along the run would hide the turn inside the segment.
  if (distance < farthest_ - tolerance_) return false;
  if (!hasCone_ || distance == 0) return true;
  return AngleBetweenDirections(axis_, d * (1.0 / distance)) <= halfAngle_;
}

void StraightRun::Add(Vec3 p) {
  const Vec3 d = p - anchor_;
  const double distance = Length(d);
  farthest_ = std::max(farthest_, distance);
  if (!(distance > tolerance_)) return;  // every direction passes this close to the anchor
  const Vec3 u = d * (1.0 / distance);
  const double a = std::asin(std::min(1.0, tolerance_ / distance));
  if (!hasCone_) {
    axis_ = u;
    halfAngle_ = a;
    hasCone_ = true;
    return;
  }
  const double theta = AngleBetweenDirections(axis_, u);
  if (theta + a <= halfAngle_) {  // the new cone lies inside the old one
    axis_ = u;
    halfAngle_ = a;
    return;
  }
  if (theta + halfAngle_ <= a) return;  // the old one lies inside the new one
  // Along the great circle from the old axis towards u the two cones overlap
  // in [theta - a, halfAngle_]; the cone centred there fits inside both.
  const double low = theta - a;
  const double high = halfAngle_;
  const Vec3 across = u - axis_ * std::cos(theta);
  const double acrossLength = Length(across);
  if (!(acrossLength > 1e-15) || high < low) {
    halfAngle_ = std::max(0.0, std::min(halfAngle_, a));
    return;
  }
  const Vec3 w = across * (1.0 / acrossLength);
  const double centre = (low + high) / 2;
  const Vec3 axis = axis_ * std::cos(centre) + w * std::sin(centre);
  axis_ = axis * (1.0 / Length(axis));
  halfAngle_ = (high - low) / 2;
}

}  // namespace preview
