#include "inc/WalkMemo.h"

namespace quorlan::inc {
namespace {

// Kept positions per memo before far ones are thinned out.
constexpr std::size_t kMemoEntriesMax = 4096;
// After thinning, at least this many positions remain per doubling of the
// distance from the reader.
constexpr std::uint64_t kEntriesPerDoubling = 64;
constexpr std::uint64_t kKeptPerSpacing = 64;

}  // namespace

std::optional<std::uint64_t> WalkMemo::Find(std::uint64_t position) const {
  const auto it = answers_.find(position);
  if (it == answers_.end()) return std::nullopt;
  return it->second;
}

WalkMemo::Entry WalkMemo::NextFrom(std::uint64_t position, std::uint64_t none) const {
  const auto it = answers_.lower_bound(position);
  if (it == answers_.end()) return {none, none};
  return {it->first, it->second};
}

void WalkMemo::Remember(const std::vector<std::uint64_t>& positions, std::uint64_t answer) {
  for (std::uint64_t position : positions)
    if (position >= floor_) answers_.emplace(position, answer);
  if (answers_.size() > kMemoEntriesMax) Thin();
}

void WalkMemo::Forget(std::uint64_t floor) {
  if (floor <= floor_) return;
  floor_ = floor;
  if (!answers_.empty() && answers_.begin()->first < floor)
    answers_.erase(answers_.begin(), answers_.lower_bound(floor));
}

void WalkMemo::Thin() {
  // Keep a position when it lies far enough beyond the last one kept: near
  // the reader densely, further away ever more sparsely.
  std::uint64_t lastKept = floor_;
  bool first = true;
  for (auto it = answers_.begin(); it != answers_.end();) {
    const std::uint64_t position = it->first;
    const std::uint64_t spacing = (position - floor_) / kEntriesPerDoubling;
    if (first || position - lastKept >= spacing) {
      lastKept = position;
      first = false;
      ++it;
    } else {
      it = answers_.erase(it);
    }
  }
}

void WalkRecorder::Keep(std::uint64_t position) {
  kept_.push_back(position);
  if (kept_.size() % kKeptPerSpacing == 0 && kept_.size() > 1) stride_ *= 2;
  nextKept_ += stride_;
}

}  // namespace quorlan::inc
