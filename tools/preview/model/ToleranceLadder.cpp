#include "tools/preview/model/ToleranceLadder.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace quorlan::preview {
namespace {

/// A run's own tolerance at a display tolerance (DisplayPath::ContinueAt).
double RunTolerance(double tolerance) { return tolerance * (1 - DisplayPath::kArcShare) / std::numbers::sqrt2; }

/// Every point a move's display can have.
void AddTo(Box3& box, const Move& move) {
  box.Add(move.to);
  if (!move.hasStart) return;
  box.Add(move.from);
  for (std::uint8_t i = 0; i < move.viaCount; ++i) box.Add(move.via[i]);
  if (move.arc) move.arc->AddTo(box);
  if (move.curve) move.curve->AddTo(box);
}

}  // namespace

ToleranceLadder::ToleranceLadder(DisplayLimits limits)
    : limits_(limits), exact_(0, limits, true), whole_(std::numeric_limits<double>::infinity(), limits, true) {}

void ToleranceLadder::OnMove(const Move& move) {
  if (move.kind == MoveKind::From) return;
  AddTo(box_, move);
  const double diagonal = Length(box_.size());
  if (diagonal > 0 && std::isfinite(diagonal)) {
    const int floor = static_cast<int>(std::floor(std::log2(diagonal))) - kFinest;
    if (!started_) {
      nextExponent_ = floor;
      started_ = true;
    }
    // Tolerances the part has outgrown leave the counter of them all; those
    // finer than the display needs are not kept.
    while (RunTolerance(Level(nextExponent_)) < diagonal) {
      if (nextExponent_ >= floor && !whole_.overflowed()) {
        levels_.emplace_back(nextExponent_, whole_);
        levels_.back().second.ContinueAt(Level(nextExponent_));
      }
      ++nextExponent_;
    }
    while (!levels_.empty() && levels_.front().first < floor) levels_.pop_front();
  }
  exact_.OnMove(move);
  whole_.OnMove(move);
  for (auto level = levels_.begin(); level != levels_.end();) {
    level->second.OnMove(move);
    level = level->second.overflowed() ? levels_.erase(level) : level + 1;
  }
}

double ToleranceLadder::Chosen() const {
  if (!exact_.overflowed()) return 0;
  if (!levels_.empty()) return Level(levels_.front().first);
  return Level(nextExponent_);
}

}  // namespace quorlan::preview
