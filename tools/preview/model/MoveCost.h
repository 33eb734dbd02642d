#pragma once
// What one move adds to the path length and to the estimated time, the same
// for the legend's totals and for the page's running figures at each move:
// feeds and holes at their feed per minute (per revolution at the spindle
// speed), rapids at the assumed rapid rate; a feed whose rate cannot be known
// is not timed.

#include <optional>

#include "tools/preview/model/Motion.h"

namespace quorlan::preview {

struct MoveCost {
  double length = 0;
  std::optional<double> minutes;  ///< none when the move cannot be timed
};

/// `rapidMmPerMinute` is converted to inches per minute for moves in inches.
MoveCost CostOf(const Move& move, double rapidMmPerMinute);

}  // namespace quorlan::preview
