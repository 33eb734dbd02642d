/*
 * Matches queued line numbers with queued row ranges, whichever arrives first. Each public call
 * that changes a queue or limit does so under the lock and then runs Resolve, which answers needs
 * strictly from the front.
 */
#include "tools/preview/model/LineOriginJoin.h"

#include <algorithm>

namespace quorlan::preview {

void LineOriginJoin::LinesWritten(const context::RecordOrigin& origin, std::uint64_t firstLine, std::uint64_t count) {
  if (count == 0) return;
  const std::lock_guard lock(mutex_);
  if (!rows_.empty() && firstLine <= rows_.back().last) return;  // out of order: nothing can rely on it
  rows_.push_back({firstLine, firstLine + count - 1, origin});
  mostRows_ = std::max(mostRows_, rows_.size());
  Resolve();
}

void LineOriginJoin::Need(std::uint64_t line) {
  const std::lock_guard lock(mutex_);
  needs_.push_back(line);
  Resolve();
}

void LineOriginJoin::Passed(std::uint64_t line) {
  const std::lock_guard lock(mutex_);
  passed_ = std::max(passed_, line);
  Resolve();
}

void LineOriginJoin::Finish() {
  const std::lock_guard lock(mutex_);
  // Rows already held must answer first; only what remains gets zeros.
  Resolve();
  while (!needs_.empty()) {
    needs_.pop_front();
    Answer(nullptr);
  }
}

// Appends to all three vectors, keeping one index per need.
void LineOriginJoin::Answer(const context::RecordOrigin* origin) {
  origins_.offsets.push_back(origin != nullptr ? static_cast<double>(origin->offset) : 0);
  origins_.numbers.push_back(origin != nullptr ? static_cast<double>(origin->number) : 0);
  origins_.types.push_back(origin != nullptr ? origin->type : 0);
}

void LineOriginJoin::Resolve() {
  while (!needs_.empty()) {
    const std::uint64_t line = needs_.front();
    while (!rows_.empty() && rows_.front().last < line) rows_.pop_front();
    if (rows_.empty()) return;  // its row is still to come
    needs_.pop_front();
    // A row starting past the line proves a gap. It stays queued for later needs.
    Answer(rows_.front().first <= line ? &rows_.front().origin : nullptr);
  }
  // Nothing waits: rows wholly below every later need can go.
  while (!rows_.empty() && rows_.front().last < passed_) rows_.pop_front();
}

}  // namespace quorlan::preview
