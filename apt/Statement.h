#pragma once
// Composes the text of one APT statement, like a local string stream with a
// precision: numbers inserted as TrimmedFloat or TrimmedDouble use the
// precision set last. A new statement starts at the stream default of 6.

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

#include "apt/NumberFormat.h"

namespace quorlan {

class Statement {
 public:
  Statement() = default;
  explicit Statement(int precision) : precision_(precision) {}

  Statement& precision(int n) {
    precision_ = n;
    return *this;
  }
  int precision() const { return precision_; }

  Statement& operator<<(std::string_view text) {
    text_.append(text);
    return *this;
  }
  Statement& operator<<(const char* text) { return *this << std::string_view(text); }
  Statement& operator<<(const std::string& text) { return *this << std::string_view(text); }
  Statement& operator<<(char c) {
    text_.push_back(c);
    return *this;
  }
  template <std::integral T>
  requires(!std::same_as<T, char> && !std::same_as<T, bool>) Statement& operator<<(T value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
    return *this;
  }
  /// Reals go in through TrimmedFloat or TrimmedDouble; a bare one (or a
  /// bool) would otherwise convert to a char.
  template <std::floating_point T>
  Statement& operator<<(T value) = delete;
  Statement& operator<<(bool value) = delete;
  Statement& operator<<(TrimmedFloat v) {
    AppendTrimmed(text_, v.value, precision_);
    return *this;
  }
  Statement& operator<<(TrimmedDouble v) {
    AppendTrimmed(text_, v.value, precision_);
    return *this;
  }

  const std::string& str() const { return text_; }
  std::string& str() { return text_; }
  void clear() { text_.clear(); }

 private:
  std::string text_;
  int precision_ = 6;
};

}  // namespace quorlan
