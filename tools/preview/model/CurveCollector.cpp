/*
 * Collects the statements of one NURBS curve into a CurveData. The caller opens a curve with
 * Start, passes the following part statements to Add, and ends with Take, which hands over the
 * data and leaves the collector ready for another curve. Nothing here checks that knots, points
 * and order agree.
 */
#include "tools/preview/model/CurveCollector.h"

#include <cmath>
#include <limits>

namespace quorlan::preview {

bool CurveCollector::IsHeader(const AptStatement& s) {
  return s.HasMajor("NCURV") || s.HasMajor("NMXCRV") || s.HasMajor("NURBS");
}

bool CurveCollector::IsPart(const AptStatement& s) {
  return s.HasMajor("KNOT") || s.HasMajor("CTRLPT") || s.HasMajor("CTRLMX") || s.HasMajor("CNTRL");
}

void CurveCollector::Start(const AptStatement& s, std::uint64_t line) {
  data_ = {};
  open_ = true;
  // The line is kept through Take, so it can still be asked for afterwards.
  line_ = line;
  // NCURV/4,7,...: the order first. NURBS/ may say ORDER,n or DEGREE,n.
  if (s.size() > 0 && s[0].isNumber && std::fabs(s[0].number) < std::numeric_limits<int>::max())
    data_.orderHint = static_cast<int>(s[0].number);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.IsWord(i, "RTNL") || s.IsWord(i, "RATIONAL")) data_.rational = true;
    if (i + 1 < s.size() && s[i + 1].isNumber && std::fabs(s[i + 1].number) < 1000) {
      if (s.IsWord(i, "ORDER")) data_.orderHint = static_cast<int>(s[i + 1].number);
      // An order is one more than the degree: DEGREE,3 is stored as 4. The bound on the number
      // keeps the conversion to int in range.
      if (s.IsWord(i, "DEGREE")) data_.orderHint = static_cast<int>(s[i + 1].number) + 1;
    }
  }
  // NURBS/ without a word for it: weights are given when they are.
  if (s.HasMajor("NURBS")) data_.rational = true;
}

// Any word but KNOT is read as a point, so the caller has to filter with IsPart first.
bool CurveCollector::Add(const AptStatement& s, const context::CoordinateFrame& frame) {
  const std::size_t numbers = s.LeadingNumbers();
  if (s.HasMajor("KNOT")) {
    if (numbers == 0) return false;
    for (std::size_t i = 0; i < numbers && data_.knots.size() <= NurbsCurve::kMaxControlPoints; ++i)
      data_.knots.push_back(s[i].number);
    return true;
  }
  if (numbers < 3) return false;
  // Points beyond the cap are dropped, yet the statement still counts as read.
  if (data_.points.size() >= NurbsCurve::kMaxControlPoints) return true;
  // A fourth number is the weight; without one the point weighs 1.
  WeightedPoint point{PlacedPoint(frame, {s[0].number, s[1].number, s[2].number}), numbers > 3 ? s[3].number : 1};
  data_.points.push_back(point);
  return true;
}

CurveData CurveCollector::Take() {
  open_ = false;
  CurveData data = std::move(data_);
  // A moved-from object has no dependable contents, so it is reset explicitly.
  data_ = {};
  return data;
}

}  // namespace quorlan::preview
