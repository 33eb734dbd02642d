#pragma once
// The hole cycle in force (CYCLE/DRILL,FEDTO,d,MMPM,f,...,RTRCTO,r up to
// CYCLE/OFF): its depth, its feed and its retract height, so that each cycle
// point's hole can be drawn, bounded and timed, and the way between the holes
// runs over the retract height. The rest of a cycle (pecks, dwells) depends
// on the machine's cycle and is not modelled.

#include <optional>

#include "tools/preview/model/Motion.h"
#include "tools/preview/read/AptStatement.h"

namespace quorlan::preview {

struct HoleCycle {
  std::optional<double> feedTo;   ///< FEDTO's value; none when the cycle gives none
  std::optional<double> retract;  ///< RTRCTO's value; none when the cycle gives none
  std::optional<FeedRate::Mode> feedMode;
  double feed = 0;

  /// Nothing for CYCLE/OFF.
  static std::optional<HoleCycle> From(const AptStatement& s);

  /// The bottom of the hole at `point`, both in the system the cycle is
  /// written in: FEDTO is the height of the bottom along the tool axis; one
  /// that lies above the point is read as a depth below it.
  std::optional<Vector3> Bottom(Vector3 point, Vector3 unitAxis) const;

  /// The point above `point` at the retract height, in the same system:
  /// RTRCTO is a height along the tool axis; one below the point is read as
  /// a distance above it. Nothing when the cycle gives no retract height.
  std::optional<Vector3> Retracted(Vector3 point, Vector3 unitAxis) const;
};

}  // namespace quorlan::preview
