/*
 * Works out a move's length and, where a rate is known, its minutes; From costs nothing.
 */
#include "tools/preview/model/MoveCost.h"

namespace quorlan::preview {
namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

MoveCost CostOf(const Move& move, double rapidMmPerMinute) {
  MoveCost cost;
  if (move.kind == MoveKind::From) return cost;
  cost.length = move.length();
  // A hole is timed by its feed even when flagged rapid.
  if (move.rapid && move.kind != MoveKind::Hole) {
    // Inch lengths need inches per minute: 5080 becomes 200.
    const double rate = move.units == Units::Inch ? rapidMmPerMinute / kMillimetresPerInch : rapidMmPerMinute;
    if (rate > 0) cost.minutes = cost.length / rate;
    return cost;
  }
  if (const auto perMinute = move.feed.PerMinute()) cost.minutes = cost.length / *perMinute;
  return cost;
}

}  // namespace quorlan::preview
