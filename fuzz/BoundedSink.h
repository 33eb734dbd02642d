#pragma once
// An output stream for fuzzed conversions: keeps the first bytes written (up
// to a cap) and the last few, and only counts the rest, so a run that writes
// a lot legitimately costs no memory.

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>

namespace quorlan::fuzz {

class BoundedSinkBuffer final : public std::streambuf {
 public:
  explicit BoundedSinkBuffer(std::size_t headCap) : headCap_(headCap) {}

  /// The first bytes written, at most the cap.
  const std::string& head() const { return head_; }
  /// The last bytes written (all of them when nothing was dropped).
  std::string tail() const;
  std::size_t total() const { return total_; }
  bool truncated() const { return total_ > head_.size(); }

  static constexpr std::size_t kTailBytes = 64;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;

 private:
  std::size_t headCap_;
  std::string head_;
  char tail_[kTailBytes] = {};
  std::size_t total_ = 0;
};

class BoundedSink final : public std::ostream {
 public:
  explicit BoundedSink(std::size_t headCap) : std::ostream(nullptr), buffer_(headCap) { rdbuf(&buffer_); }
  const BoundedSinkBuffer& buffer() const { return buffer_; }

 private:
  BoundedSinkBuffer buffer_;
};

}  // namespace quorlan::fuzz
