#include "tools/preview/model/Arc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorlan::preview {

std::optional<Arc> Arc::Through(Vector3 start, Vector3 end, Vector3 centre, Vector3 axis, int turns) {
  const double axisLength = Length(axis);
  if (!(axisLength > 1e-12)) return std::nullopt;
  Arc arc;
  arc.centre_ = centre;
  arc.axis_ = axis * (1.0 / axisLength);
  const Vector3 w0 = start - centre;
  const Vector3 w1 = end - centre;
  arc.h0_ = Dot(w0, arc.axis_);
  arc.h1_ = Dot(w1, arc.axis_);
  const Vector3 p0 = w0 - arc.axis_ * arc.h0_;
  const Vector3 p1 = w1 - arc.axis_ * arc.h1_;
  arc.r0_ = Length(p0);
  arc.r1_ = Length(p1);
  const double scale = std::max({1.0, arc.r0_, arc.r1_});
  if (arc.r0_ <= 1e-9 * scale || arc.r1_ <= 1e-9 * scale) return std::nullopt;
  arc.u_ = p0 * (1.0 / arc.r0_);
  arc.v_ = Cross(arc.axis_, arc.u_);
  const double angle = std::atan2(Dot(p1, arc.v_), Dot(p1, arc.u_));
  constexpr double kTwoPi = 2 * std::numbers::pi;
  // The same point again is a full turn; otherwise rounding near zero must not
  // turn a full circle into a sliver or the other way round.
  if (Length(p1 - p0) <= 1e-9 * scale)
    arc.sweep_ = kTwoPi;
  else
    arc.sweep_ = angle > 0 ? angle : angle + kTwoPi;
  arc.sweep_ += kTwoPi * (std::clamp(turns, 1, kMaxTurns) - 1);
  return arc;
}

Vector3 Arc::At(double t) const {
  const double angle = sweep_ * t;
  const double r = r0_ + (r1_ - r0_) * t;
  const double h = h0_ + (h1_ - h0_) * t;
  return centre_ + axis_ * h + (u_ * std::cos(angle) + v_ * std::sin(angle)) * r;
}

double Arc::length() const {
  const double around = sweep_ * 0.5 * (r0_ + r1_);
  const double along = h1_ - h0_;
  return std::sqrt(around * around + along * along);
}

void Arc::AddTo(Box3& box) const {
  box.Add(At(0));
  box.Add(At(1));
  // Each coordinate of the circle is extreme where its derivative vanishes:
  // u_k cos a + v_k sin a is largest or smallest at a = atan2(v_k, u_k) (+ pi).
  const double us[3] = {u_.x, u_.y, u_.z};
  const double vs[3] = {v_.x, v_.y, v_.z};
  for (int k = 0; k < 3; ++k) {
    if (us[k] == 0 && vs[k] == 0) continue;
    for (double a : {std::atan2(vs[k], us[k]), std::atan2(vs[k], us[k]) + std::numbers::pi}) {
      a = std::fmod(a + 2 * std::numbers::pi, 2 * std::numbers::pi);
      if (a < sweep_) box.Add(At(a / sweep_));
    }
  }
}

}  // namespace quorlan::preview
