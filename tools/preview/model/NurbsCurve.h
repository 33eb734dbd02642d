#pragma once
// A NURBS curve of a toolpath (NCURV/ or NMXCRV/ with KNOT/ and CTRLPT/ or
// CTRLMX/, or NURBS/ with KNOT/ and CNTRL/), sampled once into a polyline
// fine enough to draw, measure and bound. The data is taken as it comes: the
// order follows from the number of knots and control points when they agree,
// else from the header; knots that do not fit are replaced by evenly spaced
// ones clamped at both ends, and weights that are not positive by 1, so any
// input gives a curve through its first and last control point, or none.

#include <optional>
#include <vector>

#include "tools/preview/model/Vec.h"

namespace quorlan::preview {

/// A control point and its weight (1 unless the curve is rational).
struct WeightedPoint {
  Vector3 at;
  double weight = 1;
};

struct CurveData {
  int orderHint = 0;  ///< from the header; 0 when it gave none
  bool rational = false;
  std::vector<double> knots;
  std::vector<WeightedPoint> points;
};

class NurbsCurve {
 public:
  static constexpr std::size_t kMaxControlPoints = 100000;
  static constexpr int kMaxOrder = 16;
  static constexpr std::size_t kMaxSamples = 8192;

  /// Nothing for fewer than two control points.
  static std::optional<NurbsCurve> From(const CurveData& data);

  int order() const { return order_; }
  /// True when the file's knots were used as given.
  bool knotsAsGiven() const { return knotsAsGiven_; }
  const std::vector<Vector3>& samples() const { return samples_; }
  Vector3 start() const { return samples_.front(); }
  Vector3 end() const { return samples_.back(); }
  double length() const { return length_; }
  void AddTo(Box3& box) const;

 private:
  int order_ = 0;
  bool knotsAsGiven_ = false;
  std::vector<Vector3> samples_;
  double length_ = 0;
};

}  // namespace quorlan::preview
