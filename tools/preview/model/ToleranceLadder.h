#pragma once
// Chooses, in the first pass over a file, the one tolerance its display is
// merged within: the smallest of the powers of two whose display moves and
// vertices fit the limits, found by counting the display at each of them at
// once (DisplayPath counting alone), so the second pass merges at it knowing
// the result fits. A tolerance far above the part's size lets every point of
// a run fit, and so does every tolerance above the part's size so far: one
// counter at an infinite tolerance stands for all of them, and a tolerance
// splits off it, with its counts exact, once the part outgrows it. Counters
// that overflow the limits are dropped, and so are tolerances below a
// millionth of the part (2^-20), finer than the display's single-precision
// vertices need; the counts kept stay bounded however large the file.

#include <deque>

#include "tools/preview/model/DisplayPath.h"

namespace quorlan::preview {

class ToleranceLadder : public IToolpathSink {
 public:
  /// Tolerances finer than 2^-kFinest of the part's diagonal are not counted.
  static constexpr int kFinest = 20;

  explicit ToleranceLadder(DisplayLimits limits);

  void OnMove(const Move& move) override;

  /// 0 when every move fits as it is; else the smallest power of two at
  /// which the display fits, or, when none does (more moves that cannot be
  /// merged than the limits hold), the one at which all points of a run fit.
  double Chosen() const;
  /// Counters alive (for tests and figures).
  std::size_t levels() const { return levels_.size(); }

 private:
  static double Level(int exponent) { return std::ldexp(1.0, exponent); }

  DisplayLimits limits_;
  DisplayPath exact_;
  DisplayPath whole_;  // every tolerance not split off yet
  Box3 box_;
  std::deque<std::pair<int, DisplayPath>> levels_;  // by exponent, ascending
  int nextExponent_ = 0;                            // the lowest exponent still in whole_
  bool started_ = false;
};

}  // namespace quorlan::preview
