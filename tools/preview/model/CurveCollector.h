#pragma once
// Gathers a NURBS curve from its statements: a header (NCURV/order,count,...
// NMXCRV/ the same with CTRLMX/ points, or NURBS/), then KNOT/ values and
// control points (CTRLPT/x,y,z,w,..., CTRLMX/ the same and a tool axis,
// CNTRL/x,y,z[,w]) until a statement of another word ends it. Points are
// placed through the coordinate system in force as they arrive.

#include <optional>

#include "tools/preview/model/Frame.h"
#include "tools/preview/model/NurbsCurve.h"
#include "tools/preview/read/AptStatement.h"

namespace quorlan::preview {

class CurveCollector {
 public:
  /// True for the words that open a curve.
  static bool IsHeader(const AptStatement& s);
  /// True for the words that carry a curve's knots and points.
  static bool IsPart(const AptStatement& s);

  bool open() const { return open_; }
  std::uint64_t line() const { return line_; }
  void Start(const AptStatement& s, std::uint64_t line);
  /// False when the statement could not be read (no number where one is needed).
  bool Add(const AptStatement& s, const context::CoordinateFrame& frame);
  /// The curve gathered so far; the collector is empty again afterwards.
  CurveData Take();

 private:
  bool open_ = false;
  std::uint64_t line_ = 0;
  CurveData data_;
};

}  // namespace quorlan::preview
