/*
 * Serves byte ranges directly from memory, or through one buffer refilled from the source when a
 * request leaves it.
 */
#include "inc/ByteSource.h"

namespace quorlan::inc {

ByteWindow::ByteWindow(const ByteSource& source, std::size_t capacity)
    : source_(source), memory_(source.InMemory()), size_(source.Size()) {
  if (!memory_) buffer_.resize(std::max(capacity, kWindowBytesMin));
}

Bytes ByteWindow::At(std::uint64_t offset, std::size_t count) {
  if (offset >= size_) return {};
  count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset));
  if (memory_) return memory_->subspan(static_cast<std::size_t>(offset), count);
  QUORLAN_EXPECTS(count <= buffer_.size());
  // With 512 bytes held from 1000, 20 bytes at 1500 would end past 1512, so the window restarts at
  // 1500.
  const bool inside = offset >= start_ && offset - start_ + count <= filled_;
  if (!inside) {
    start_ = offset;
    filled_ = source_.ReadAt(offset, buffer_);
  }
  const std::size_t from = static_cast<std::size_t>(offset - start_);
  // A file shortened since opening may fill less than count.
  return Bytes(buffer_).subspan(from, std::min(count, filled_ - from));
}

}  // namespace quorlan::inc
