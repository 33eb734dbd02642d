#pragma once
// Little-endian access to record payloads. Every INC field is read byte-wise
// from its offset; nothing casts a struct over the buffer. Callers frame each
// payload to its layout's length first, so a read or write past the end of a
// span is a programming error (see base/Expects.h): it reads as zero and
// writes nothing.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "base/Expects.h"

namespace quorlan::inc {

using Bytes = std::span<const std::uint8_t>;
using MutableBytes = std::span<std::uint8_t>;

template <typename T>
T ReadLE(Bytes bytes, std::size_t offset) {
  static_assert(std::is_trivially_copyable_v<T>);
  T value{};
  if (!QUORLAN_EXPECTS(offset <= bytes.size() && sizeof(T) <= bytes.size() - offset)) return value;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
  } else {
    std::uint8_t raw[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) raw[i] = bytes[offset + sizeof(T) - 1 - i];
    std::memcpy(&value, raw, sizeof(T));
  }
  return value;
}

template <typename T>
void PutLE(MutableBytes bytes, std::size_t offset, T value) {
  static_assert(std::is_trivially_copyable_v<T>);
  if (!QUORLAN_EXPECTS(offset <= bytes.size() && sizeof(T) <= bytes.size() - offset)) return;
  std::uint8_t raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  if constexpr (std::endian::native != std::endian::little) std::reverse(raw, raw + sizeof(T));
  std::memcpy(bytes.data() + offset, raw, sizeof(T));
}

inline std::int8_t I8(Bytes b, std::size_t o) { return ReadLE<std::int8_t>(b, o); }
inline std::uint8_t U8(Bytes b, std::size_t o) { return ReadLE<std::uint8_t>(b, o); }
inline std::int16_t I16(Bytes b, std::size_t o) { return ReadLE<std::int16_t>(b, o); }
inline std::uint16_t U16(Bytes b, std::size_t o) { return ReadLE<std::uint16_t>(b, o); }
inline std::int32_t I32(Bytes b, std::size_t o) { return ReadLE<std::int32_t>(b, o); }
inline std::uint32_t U32(Bytes b, std::size_t o) { return ReadLE<std::uint32_t>(b, o); }
inline float F32(Bytes b, std::size_t o) { return ReadLE<float>(b, o); }
inline double F64(Bytes b, std::size_t o) { return ReadLE<double>(b, o); }

/// 8-bit text of at most `width` bytes from `offset`, ending at the first NUL;
/// the bytes present when the span ends earlier.
inline std::string ReadText(Bytes b, std::size_t offset, std::size_t width) {
  if (offset >= b.size()) return {};
  width = std::min(width, b.size() - offset);
  const char* start = reinterpret_cast<const char*>(b.data() + offset);
  const void* nul = std::memchr(start, 0, width);
  return std::string(start, nul ? static_cast<const char*>(nul) - start : width);
}

/// The whole span as text, NUL bytes included.
inline std::string_view AsText(Bytes b) { return {reinterpret_cast<const char*>(b.data()), b.size()}; }

/// A payload copied into a buffer of its layout's size: cut when longer, the
/// rest left zero when shorter.
template <std::size_t N>
std::array<std::uint8_t, N> PaddedLayout(Bytes payload) {
  std::array<std::uint8_t, N> buffer{};
  std::copy_n(payload.begin(), std::min(payload.size(), N), buffer.begin());
  return buffer;
}

}  // namespace quorlan::inc
