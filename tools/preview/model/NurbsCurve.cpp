/*
 * Turns control points, weights and knots into a finished polyline, so that drawing, measuring and
 * bounding need no curve arithmetic later. From() settles the order first, because the knot test,
 * the clamped replacement and the evaluation all index by it. It then fixes the knots, lifts the
 * points to homogeneous form and evaluates evenly spaced parameters, summing the length as it
 * goes. After that the object holds samples alone; the control data is not kept.
 */
#include "tools/preview/model/NurbsCurve.h"

#include <algorithm>
#include <cmath>

namespace quorlan::preview {
namespace {

// 10 control points give 160 intervals; From() keeps the number between 32 and kMaxSamples, a cap
// reached at 512 points.
constexpr std::size_t kSamplesPerPoint = 16;

struct Homogeneous {
  double x = 0, y = 0, z = 0, w = 0;
};

// The weight is blended like the coordinates, so one division by w at the end of Evaluate() is
// enough.
Homogeneous Blend(const Homogeneous& a, const Homogeneous& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

// Repeated knots are allowed, falling ones are not: 4 points of order 3 need exactly 7 finite
// knots.
bool KnotsFit(const std::vector<double>& knots, std::size_t points, int order) {
  if (knots.size() != points + static_cast<std::size_t>(order)) return false;
  for (std::size_t i = 0; i < knots.size(); ++i) {
    if (!std::isfinite(knots[i])) return false;
    if (i > 0 && knots[i] < knots[i - 1]) return false;
  }
  // The curve's domain must not be empty.
  return knots[static_cast<std::size_t>(order) - 1] < knots[points];
}

// 5 points of order 3 give 0, 0, 0, 1/3, 2/3, 1, 1, 1. Needs points >= order, or the unsigned
// difference wraps; From() sees to that.
std::vector<double> ClampedUniform(std::size_t points, int order) {
  std::vector<double> knots;
  const std::size_t k = static_cast<std::size_t>(order);
  const std::size_t inner = points - k;  // knots strictly between the clamped ends
  for (std::size_t i = 0; i < k; ++i) knots.push_back(0);
  for (std::size_t i = 1; i <= inner; ++i) knots.push_back(static_cast<double>(i) / static_cast<double>(inner + 1));
  for (std::size_t i = 0; i < k; ++i) knots.push_back(1);
  return knots;
}

/// de Boor's algorithm in homogeneous coordinates.
Vector3 Evaluate(const std::vector<double>& knots, const std::vector<Homogeneous>& points, int order, double t) {
  const std::size_t k = static_cast<std::size_t>(order);
  const std::size_t n = points.size();
  // The span: knots[span] <= t < knots[span + 1], within the domain [k-1, n].
  std::size_t span = static_cast<std::size_t>(std::upper_bound(knots.begin() + static_cast<std::ptrdiff_t>(k - 1),
                                                               knots.begin() + static_cast<std::ptrdiff_t>(n), t) -
                                              knots.begin()) -
                     1;
  // The search stops before knots[n], so t at the domain's end lands in span n - 1; the loop below
  // then steps back over spans of zero length.
  span = std::clamp(span, k - 1, n - 1);
  while (span > k - 1 && knots[span] == knots[span + 1]) --span;
  Homogeneous d[NurbsCurve::kMaxOrder];
  for (std::size_t j = 0; j < k; ++j) d[j] = points[span - (k - 1) + j];
  // j runs downwards because d[j] needs d[j - 1] as the previous round left it.
  for (std::size_t r = 1; r < k; ++r)
    for (std::size_t j = k - 1; j >= r; --j) {
      const std::size_t i = span - (k - 1) + j;
      const double denominator = knots[i + k - r] - knots[i];
      const double alpha = denominator > 0 ? (t - knots[i]) / denominator : 0;
      d[j] = Blend(d[j - 1], d[j], alpha);
    }
  const Homogeneous& p = d[k - 1];
  if (!(std::fabs(p.w) > 1e-300)) return {p.x, p.y, p.z};
  return {p.x / p.w, p.y / p.w, p.z / p.w};
}

}  // namespace

std::optional<NurbsCurve> NurbsCurve::From(const CurveData& data) {
  const std::size_t n = std::min(data.points.size(), kMaxControlPoints);
  if (n < 2) return std::nullopt;
  NurbsCurve curve;
  const auto fits = [&](std::ptrdiff_t order) {
    return order >= 2 && order <= kMaxOrder && order <= static_cast<std::ptrdiff_t>(n);
  };
  // Signed, so fewer knots than points gives a negative order that fits() refuses; 11 knots for 7
  // points give order 4.
  const std::ptrdiff_t fromCounts = static_cast<std::ptrdiff_t>(data.knots.size()) - static_cast<std::ptrdiff_t>(n);
  if (fits(fromCounts))
    curve.order_ = static_cast<int>(fromCounts);
  else if (fits(data.orderHint))
    curve.order_ = data.orderHint;
  else
    curve.order_ = static_cast<int>(std::min<std::size_t>(4, n));

  std::vector<double> knots = data.knots;
  curve.knotsAsGiven_ = KnotsFit(knots, n, curve.order_);
  if (!curve.knotsAsGiven_) knots = ClampedUniform(n, curve.order_);

  std::vector<Homogeneous> points;
  points.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const WeightedPoint& p = data.points[i];
    const double w = data.rational && std::isfinite(p.weight) && p.weight > 0 ? p.weight : 1;
    points.push_back({p.at.x * w, p.at.y * w, p.at.z * w, w});
  }

  const double t0 = knots[static_cast<std::size_t>(curve.order_) - 1];
  const double t1 = knots[n];
  const std::size_t samples = std::clamp(n * kSamplesPerPoint, std::size_t{32}, kMaxSamples);
  curve.samples_.reserve(samples + 1);
  for (std::size_t i = 0; i <= samples; ++i) {
    // The last sample takes t1 itself, so rounding cannot stop short of the curve's end.
    const double t = i == samples ? t1 : t0 + (t1 - t0) * static_cast<double>(i) / static_cast<double>(samples);
    curve.samples_.push_back(Evaluate(knots, points, curve.order_, t));
    if (i > 0) curve.length_ += Distance(curve.samples_[i - 1], curve.samples_[i]);
  }
  return curve;
}

void NurbsCurve::AddTo(Box3& box) const {
  for (const Vector3& p : samples_) box.Add(p);
}

}  // namespace quorlan::preview
