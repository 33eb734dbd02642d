#pragma once
// Composes the text of one APT statement, like a local string stream with a
// precision: reals inserted as TrimmedFloat or TrimmedDouble use the
// precision set last. Every statement states its precision; one without
// reals gives the precision it would use.
//
// Statements are short and the output holds millions of them, so the text
// stays in a buffer inside the object and only a statement too long for it
// allocates. The reals are kept as values with their place and precision
// until the text is asked for, so that the output stream can hand the
// digits to its writing thread (apt/OutputBlock.h); the text is the same
// whoever writes them.

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "apt/FixedDecimal.h"
#include "apt/NumberFormat.h"
#include "base/Vector3.h"

namespace quorlan::apt {

/// The precision of a statement that holds no reals; inserting one is a
/// programming error (see base/Expects.h).
inline constexpr int kWithoutReals = -2147483647 - 1;

class Statement {
 public:
  /// A real not yet written: its place in text(), its precision and value.
  /// Only values and precisions that the exact formatter covers
  /// (apt/FixedDecimal.h) wait; every other real is written at once.
  struct DeferredNumber {
    std::uint32_t offset;
    std::int32_t precision;
    double value;
  };

  explicit Statement(int precision) : precision_(precision), deferrable_(FixedDecimalCoversPrecision(precision)) {}
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& precision(int n) {
    precision_ = n;
    deferrable_ = FixedDecimalCoversPrecision(n);
    return *this;
  }
  int precision() const { return precision_; }

  // The short pieces every statement is made of are appended inline.
  Statement& operator<<(std::string_view text) {
    lineEndBytes_ |= HoldsLineEndByte(text);
    if (!spilled_ && text.size() <= kInlineBytes - size_) {
      std::memcpy(inline_ + size_, text.data(), text.size());
      size_ += text.size();
      return *this;
    }
    Spill(text);
    return *this;
  }
  Statement& operator<<(const char* text) { return *this << std::string_view(text); }
  Statement& operator<<(const std::string& text) { return *this << std::string_view(text); }
  Statement& operator<<(char c) {
    lineEndBytes_ |= (c == '\n') | (c == '\r');
    if (!spilled_ && size_ < kInlineBytes) {
      inline_[size_++] = c;
      return *this;
    }
    Spill(std::string_view(&c, 1));
    return *this;
  }
  template <std::integral T>
  requires(!std::same_as<T, char> && !std::same_as<T, bool>) Statement& operator<<(T value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return *this << std::string_view(digits, static_cast<std::size_t>(result.ptr - digits));
  }
  /// Reals go in through TrimmedFloat or TrimmedDouble; a bare one (or a
  /// bool) would otherwise convert to a char.
  template <std::floating_point T>
  Statement& operator<<(T value) = delete;
  Statement& operator<<(bool value) = delete;
  Statement& operator<<(TrimmedFloat v) {
    AppendNumber(static_cast<double>(v.value));
    return *this;
  }
  Statement& operator<<(TrimmedDouble v) {
    AppendNumber(v.value);
    return *this;
  }

  /// "x,y,z" at the current precision (float components widened exactly).
  /// The points and axes of every move come through here, so the three
  /// reals and their commas are kept at once when there is room.
  Statement& Triple(const Vector3f& v) {
    const double x = v.x, y = v.y, z = v.z;
    if (deferrable_ && !spilled_ && size_ + 2 <= kInlineBytes && numberCount_ + 3 <= kDeferredNumbersMax &&
        size_ <= UINT32_MAX - 2 && FixedDecimalCoversValue(x) && FixedDecimalCoversValue(y) &&
        FixedDecimalCoversValue(z)) {
      const auto at = static_cast<std::uint32_t>(size_);
      DeferredNumber* n = numbers_ + numberCount_;
      n[0] = {at, precision_, x};
      n[1] = {at + 1, precision_, y};
      n[2] = {at + 2, precision_, z};
      inline_[size_] = ',';
      inline_[size_ + 1] = ',';
      size_ += 2;
      numberCount_ += 3;
      numberBound_ +=
          static_cast<std::size_t>(FixedDecimalLengthBound(x, precision_) + FixedDecimalLengthBound(y, precision_) +
                                   FixedDecimalLengthBound(z, precision_));
      return *this;
    }
    return *this << TrimmedFloat{v.x} << ',' << TrimmedFloat{v.y} << ',' << TrimmedFloat{v.z};
  }

  /// The whole text, every real written.
  std::string_view view() const;
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  void clear();

  /// The text without the reals that wait, and those reals in order.
  std::string_view text() const { return spilled_ ? std::string_view(spill_) : std::string_view(inline_, size_); }
  std::span<const DeferredNumber> deferredNumbers() const { return {numbers_, numberCount_}; }
  /// The whole text is at most this long.
  std::size_t lengthBound() const { return text().size() + numberBound_; }
  /// The text holds a line feed or a carriage return.
  bool holdsLineEndBytes() const { return lineEndBytes_; }

 private:
  static constexpr std::size_t kInlineBytes = 256;
  static constexpr std::size_t kDeferredNumbersMax = 24;

  // A plain loop: the texts are short, and a literal's is decided while compiling.
  static bool HoldsLineEndByte(std::string_view text) {
    for (const char c : text)
      if (c == '\n' || c == '\r') return true;
    return false;
  }
  void AppendNumber(double value) {
    if (deferrable_ && FixedDecimalCoversValue(value) && numberCount_ < kDeferredNumbersMax && size_ <= UINT32_MAX) {
      numbers_[numberCount_++] = {static_cast<std::uint32_t>(size_), precision_, value};
      numberBound_ += static_cast<std::size_t>(FixedDecimalLengthBound(value, precision_));
      return;
    }
    AppendNow(value);
  }
  void AppendNow(double value);
  /// Appends beyond the buffer (or once it has been outgrown).
  void Spill(std::string_view text);

  char inline_[kInlineBytes];
  std::size_t size_ = 0;  // of the text, in the buffer or spilled
  bool spilled_ = false;
  bool lineEndBytes_ = false;
  std::uint32_t numberCount_ = 0;
  std::size_t numberBound_ = 0;  // the longest the waiting reals can be, together
  std::string spill_;            // the text once it outgrew the buffer
  int precision_;
  bool deferrable_;  // the precision is one whose reals can wait
  DeferredNumber numbers_[kDeferredNumbersMax];
  mutable std::string written_;  // view()'s text when reals wait
};

}  // namespace quorlan::apt
