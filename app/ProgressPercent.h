#pragma once
// The whole-percent rule of the progress display, shared by the progress
// window and the terminal: percent = (position - lower) * 100 / (upper - lower)
// in 64-bit integers, truncated, shown as "37%". Displays are touched only
// when this text changes, so a run costs at most 101 redraws however many
// records the file holds.

#include <cstdint>
#include <string>

namespace quorlan::app {

class ProgressPercent {
 public:
  void SetRange(std::int64_t lower, std::int64_t upper) {
    lower_ = lower;
    upper_ = upper;
  }
  std::int64_t lower() const { return lower_; }
  std::int64_t upper() const { return upper_; }

  /// The percent of `position`; an empty range counts as done.
  int PercentOf(std::int64_t position) const;
  /// "%d%%" of PercentOf(position).
  static std::string Text(int percent) { return std::to_string(percent) + "%"; }

  /// Takes a new position; true when the text differs from the last one shown.
  bool Update(std::int64_t position);
  int percent() const { return percent_; }
  const std::string& text() const { return text_; }

 private:
  std::int64_t lower_ = 0;
  std::int64_t upper_ = 100;
  int percent_ = -1;
  std::string text_;
};

}  // namespace quorlan::app
