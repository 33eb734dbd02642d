#pragma once
// The hole cycle in force (CYCLE/DRILL,FEDTO,d,MMPM,f,... up to CYCLE/OFF):
// its depth and its feed, so that each cycle point's hole can be drawn,
// bounded and timed. The rest of a cycle (retracts, pecks, dwells) depends on
// the machine's cycle and is not modelled.

#include <optional>

#include "tools/preview/AptStatement.h"
#include "tools/preview/Motion.h"

namespace preview {

struct HoleCycle {
  std::optional<double> feedTo;  ///< FEDTO's value; none when the cycle gives none
  std::optional<FeedRate::Mode> feedMode;
  double feed = 0;

  /// Nothing for CYCLE/OFF.
  static std::optional<HoleCycle> From(const AptStatement& s);

  /// The bottom of the hole at `point`, both in the system the cycle is
  /// written in: FEDTO is the height of the bottom along the tool axis; one
  /// that lies above the point is read as a depth below it.
  std::optional<Vec3> Bottom(Vec3 point, Vec3 unitAxis) const;
};

}  // namespace preview
