#include "tools/preview/model/StraightRun.h"

#include <algorithm>
#include <cmath>

namespace quorlan::preview {

double AngleBetweenDirections(Vector3 a, Vector3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)); }

void StraightRun::Start(Vector3 anchor) {
  anchor_ = anchor;
  hasCone_ = false;
  farthest_ = 0;
}

bool StraightRun::Fits(Vector3 p) const {
  const Vector3 d = p - anchor_;
  return Fits(d, Length(d));
}

void StraightRun::Add(Vector3 p) {
  const Vector3 d = p - anchor_;
  Add(d, Length(d));
}

bool StraightRun::TryAdd(Vector3 p) {
  const Vector3 d = p - anchor_;
  const double distance = Length(d);
  if (!Fits(d, distance)) return false;
  Add(d, distance);
  return true;
}

bool StraightRun::Fits(Vector3 d, double distance) const {
  // Going back along the run would hide the turn inside the segment.
  if (distance < farthest_ - tolerance_) return false;
  if (!hasCone_ || distance == 0) return true;
  // Within the cone: the angle to its axis at most its half angle.
  return Dot(axis_, d) >= cosHalf_ * distance;
}

void StraightRun::Add(Vector3 d, double distance) {
  farthest_ = std::max(farthest_, distance);
  if (!(distance > tolerance_)) return;  // every direction passes this close to the anchor
  const Vector3 u = d * (1.0 / distance);
  // The directions that pass within the tolerance of p: the cone about u of
  // half angle a, sin a = tolerance / distance.
  const double sinA = tolerance_ / distance;
  const double cosA = std::sqrt(std::max(0.0, 1 - sinA * sinA));
  if (!hasCone_) {
    axis_ = u;
    cosHalf_ = cosA;
    sinHalf_ = sinA;
    hasCone_ = true;
    return;
  }
  // theta, the angle between the two axes, by its cosine and sine.
  const double cosT = std::clamp(Dot(axis_, u), -1.0, 1.0);
  const double sinT = Length(Cross(axis_, u));
  // The new cone lies inside the old one when theta + a <= half, that is
  // cos(theta + a) >= cos(half) (all angles within 0 and 180 degrees).
  if (cosT * cosA - sinT * sinA >= cosHalf_ && sinT * cosA + cosT * sinA >= 0) {
    axis_ = u;
    cosHalf_ = cosA;
    sinHalf_ = sinA;
    return;
  }
  // The old one lies inside the new one when theta + half <= a.
  if (cosT * cosHalf_ - sinT * sinHalf_ >= cosA && sinT * cosHalf_ + cosT * sinHalf_ >= 0) return;
  // Along the great circle from the old axis towards u the two cones overlap
  // in [low, high] = [theta - a, half]; the cone centred there fits inside
  // both. Its centre and half width, (high + low) / 2 and (high - low) / 2,
  // come from their tangents, tan(x / 2) = sin x / (1 + cos x), which stay
  // exact for the tiny angles of a fine tolerance.
  const double cosLow = cosT * cosA + sinT * sinA, sinLow = sinT * cosA - cosT * sinA;
  const double sinWidth = sinHalf_ * cosLow - cosHalf_ * sinLow;  // sin(high - low)
  const Vector3 across = u - axis_ * cosT;
  const double acrossLength = Length(across);
  if (!(acrossLength > 1e-15) || sinWidth < 0) {
    // u lies on the old axis (or, by rounding, no overlap is left): the
    // narrower of the two half angles about the old axis.
    if (sinA < sinHalf_) {
      cosHalf_ = cosA;
      sinHalf_ = sinA;
    }
    return;
  }
  const auto half = [](double sine, double cosine, double& halfCos, double& halfSin) {
    const double t = sine / (1 + cosine);
    halfCos = 1 / std::sqrt(1 + t * t);
    halfSin = t * halfCos;
  };
  double cosCentre, sinCentre;
  half(sinHalf_ * cosLow + cosHalf_ * sinLow, cosHalf_ * cosLow - sinHalf_ * sinLow, cosCentre, sinCentre);
  const Vector3 w = across * (1.0 / acrossLength);
  const Vector3 axis = axis_ * cosCentre + w * sinCentre;
  axis_ = axis * (1.0 / Length(axis));
  half(sinWidth, cosHalf_ * cosLow + sinHalf_ * sinLow, cosHalf_, sinHalf_);
}

}  // namespace quorlan::preview
