#pragma once
// Where the INC bytes come from: the file on disk, read in pieces, or bytes
// already in memory (tests, fuzzing, conversions of a buffer). Nothing maps
// the file: a file that another program shortens during a run reads as
// ending early, never as a fault.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "inc/ByteFields.h"

namespace quorlan::inc {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  /// The length when the source was opened; reads never go beyond it.
  virtual std::uint64_t Size() const = 0;
  /// Copies the bytes from `offset` into `into`; fewer where the source ends
  /// (also when a file has shrunk since it was opened). Answers the count.
  /// @throw std::runtime_error naming the file when the system fails to read it.
  virtual std::size_t ReadAt(std::uint64_t offset, MutableBytes into) const = 0;
  /// All bytes at once when they are in memory already, so readers need not copy.
  virtual std::optional<Bytes> InMemory() const { return std::nullopt; }
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(Bytes bytes) : bytes_(bytes) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  std::size_t ReadAt(std::uint64_t offset, MutableBytes into) const override {
    if (offset >= bytes_.size()) return 0;
    const std::size_t n = std::min<std::uint64_t>(into.size(), bytes_.size() - offset);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), n, into.begin());
    return n;
  }
  std::optional<Bytes> InMemory() const override { return bytes_; }

 private:
  Bytes bytes_;
};

/// The smallest window: a whole record, its type and length bytes and the
/// longest payload.
inline constexpr std::size_t kWindowBytesMin = 512;

/// The sizes of the reader's windows onto the file: the loop's, and the one
/// the lookahead scans read ahead through. Tests make them small to put
/// window edges everywhere.
struct ReadWindows {
  std::size_t loopBytes = 1 << 20;
  std::size_t scanBytes = 256 * 1024;
};

/// Where the bytes that a window held at its last read are: what a reader
/// reads in place, without a call for each record.
struct HeldBytes {
  const std::uint8_t* data = nullptr;  // the byte at file offset `start`
  std::uint64_t start = 0;
  std::uint64_t end = 0;  // the offset after the last byte held

  bool Covers(std::uint64_t offset, std::size_t count) const { return offset >= start && offset + count <= end; }
  const std::uint8_t* At(std::uint64_t offset) const { return data + (offset - start); }
};

/// Random access through one cached window: sequential reading costs one
/// read of the source per window, and the window's size bounds the memory.
class ByteWindow {
 public:
  /// A capacity below kWindowBytesMin gets kWindowBytesMin.
  ByteWindow(const ByteSource& source, std::size_t capacity);
  ByteWindow(const ByteWindow&) = delete;
  ByteWindow& operator=(const ByteWindow&) = delete;

  /// The bytes from `offset`, at most `count` (count <= capacity), fewer
  /// where the source ends. Valid until the next call.
  Bytes At(std::uint64_t offset, std::size_t count);
  std::uint64_t Size() const { return size_; }
  /// What the window holds now, starting at file offset HeldStart(): valid
  /// until the next call of At.
  Bytes Held() const { return memory_ ? *memory_ : Bytes(buffer_).first(filled_); }
  std::uint64_t HeldStart() const { return memory_ ? 0 : start_; }
  HeldBytes HeldNow() const {
    const Bytes held = Held();
    return {held.data(), HeldStart(), HeldStart() + held.size()};
  }

 private:
  const ByteSource& source_;
  std::optional<Bytes> memory_;
  std::uint64_t size_;
  std::vector<std::uint8_t> buffer_;
  std::uint64_t start_ = 0;
  std::size_t filled_ = 0;
};

}  // namespace quorlan::inc
