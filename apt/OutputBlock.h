#pragma once
// A stretch of the APT file on its way to the target. It holds the file's
// bytes as they are (line ends made already), and statements of one line
// whose reals are still values (Statement::DeferredNumber). Formatting the
// block writes those reals and gives the bytes of the file; either thread of
// the output may do it (apt/BlockWriter.h), and the bytes are the same
// whoever does.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "apt/Statement.h"

namespace quorlan::apt {

/// Bytes that grow without being cleared first. kSlackBytes more than the
/// capacity are always there, so that a short piece can be copied whole in
/// one wide move that reads or writes a little past its end.
class ByteBuffer {
 public:
  static constexpr std::size_t kSlackBytes = 64;

  ByteBuffer() = default;
  ByteBuffer(ByteBuffer&& other) noexcept { *this = std::move(other); }
  ByteBuffer& operator=(ByteBuffer&& other) noexcept {
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    return *this;
  }

  char* data() { return data_.get(); }
  const char* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  /// Room for `count` more bytes at the end, which count as written.
  char* Extend(std::size_t count) {
    if (capacity_ - size_ < count) Grow(size_ + count);
    char* at = data_.get() + size_;
    size_ += count;
    return at;
  }
  /// Drops the last `count` bytes.
  void Shrink(std::size_t count) { size_ -= count; }
  void Reserve(std::size_t bytes) {
    if (bytes > capacity_) Grow(bytes);
  }
  void clear() { size_ = 0; }

 private:
  void Grow(std::size_t atLeast);

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

class OutputBlock {
 public:
  /// Bytes of the file as they are.
  void AppendBytes(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(ExtendBytes(bytes.size()), bytes.data(), bytes.size());
  }
  /// Room for `count` bytes of the file at the end; what is not used goes
  /// back with DropBytes.
  char* ExtendBytes(std::size_t count);
  void DropBytes(std::size_t count);
  /// One line: the statement's text with its reals written, then CR LF.
  /// The statement holds no line end of its own.
  void AppendLine(const Statement& statement);

  /// What the block holds before formatting, the measure of its size.
  std::size_t size() const { return encoded_.size(); }
  bool empty() const { return encoded_.size() == 0; }

  /// Writes the reals; then bytes() are the block's bytes of the file.
  void Format();
  bool formatted() const { return formatted_; }
  std::string_view bytes() const { return bytes_; }
  /// Empty again, keeping the memory.
  void clear();

 private:
  ByteBuffer encoded_;
  std::size_t openBytesItem_ = 0;  // where the header of the last item is, when it holds bytes
  bool bytesItemOpen_ = false;
  bool holdsLines_ = false;
  std::size_t textBound_ = 0;  // the longest the formatted text can be
  ByteBuffer text_;
  std::string_view bytes_;
  bool formatted_ = false;
};

}  // namespace quorlan::apt
