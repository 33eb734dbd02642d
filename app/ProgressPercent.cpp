/*
 * Computes a truncated whole percent and reports a change only when it differs from the last one.
 */
#include "app/ProgressPercent.h"

namespace quorlan::app {

int ProgressPercent::PercentOf(std::int64_t position) const {
  const std::int64_t span = upper_ - lower_;
  if (span <= 0) return 100;  // an empty file: nothing left to read
  return static_cast<int>((position - lower_) * 100 / span);
}

bool ProgressPercent::Update(std::int64_t position) {
  const int percent = PercentOf(position);
  // The initial -1 makes a first 0% count as a change.
  if (percent == percent_) return false;
  percent_ = percent;
  text_ = Text(percent);
  return true;
}

}  // namespace quorlan::app
