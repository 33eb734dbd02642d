#pragma once
// Fixed notation ("%.<precision>f") computed exactly in 128-bit integer
// arithmetic, for the values and precisions the output almost always meets.
//
// A finite double is an integer mantissa m (below 2^53) times 2^e. Its
// fraction below the point, as a 64-bit binary fraction, times 10^precision
// (at most 10^16) is one 64 x 64 -> 128-bit product: the high half holds
// the decimals, the low half the remainder that decides the rounding, both
// exact. Below 2^-11 the fraction is m itself, and m x 10^16 < 2^107 is just
// as exact; below 2^-75 everything rounds to zero. Whole values need no
// rounding and are exact while they fit in 128 bits. The rounding is half to
// even on that exact value, as the C library rounds in the default rounding
// mode: a tie is only a tie when the binary value is one (2.5 at 0 decimals
// gives 2, 0.125 at 2 gives 0.12, while 2.675 at 2 gives 2.67 because the
// double lies below 2.675).
//
// Covered: precisions 0 to 16 and finite values below 2^128 in magnitude,
// which takes in every float32. Everything else (more decimals, negative
// precisions, larger magnitudes, infinities and NaNs) is left to the caller.

#include <bit>
#include <cstdint>

namespace quorlan::apt {

enum class TrailingZeros {
  Keep,  ///< exactly printf's text
  Drop,  ///< zeros after the point dropped, then a point left at the end
};

inline constexpr int kFixedDecimalPrecisionMax = 16;

/// Writes the fixed text of `value` with `precision` decimals at `out` and
/// answers its end, or answers nullptr without writing when the value or the
/// precision is outside what this covers (see above). A sign is written
/// whenever the sign bit is set: -0.0 and -0.0001 at 2 decimals give "-0.00".
/// At most 57 characters are written: a sign, 39 whole digits, the point and
/// 16 decimals.
char* PutFixedDecimal(char* out, double value, int precision, TrailingZeros zeros);

inline constexpr int kFixedDecimalLengthMax = 1 + 39 + 1 + kFixedDecimalPrecisionMax;

namespace detail {
// Digits of 2^k for k = 0..128, the most a whole part below 2^k can round up to.
constexpr auto kPowerOfTwoDigits = [] {
  struct Table {
    std::uint8_t digits[129];
  } table{};
  for (int k = 0; k < 128; ++k) {
    __extension__ unsigned __int128 power = static_cast<unsigned __int128>(1) << k;
    std::uint8_t n = 0;
    for (; power != 0; power /= 10) ++n;
    table.digits[k] = n;
  }
  table.digits[128] = 39;  // 2^128 = 340282366920938463463374607431768211456
  return table;
}();
inline constexpr int kDoubleExponentBias = 1023;
inline constexpr int kCoveredBiasedExponentMax = kDoubleExponentBias + 127;  // below 2^128
}  // namespace detail

/// Whether PutFixedDecimal writes `value` at `precision`: it answers nullptr
/// exactly when this is false.
inline bool FixedDecimalCoversPrecision(int precision) {
  return precision >= 0 && precision <= kFixedDecimalPrecisionMax;
}
inline bool FixedDecimalCoversValue(double value) {
  const auto biased = static_cast<int>((std::bit_cast<std::uint64_t>(value) >> 52) & 0x7ff);
  return biased <= detail::kCoveredBiasedExponentMax;
}
inline bool FixedDecimalCovers(double value, int precision) {
  return FixedDecimalCoversPrecision(precision) && FixedDecimalCoversValue(value);
}

/// The longest text PutFixedDecimal can write for `value` at `precision`
/// (which it covers), with or without the trailing zeros: the sign, the
/// digits of the power of two above the value (rounding never passes it),
/// the point and the decimals. Known without formatting, so a statement's
/// length can be bounded before its numbers are written.
inline int FixedDecimalLengthBound(double value, int precision) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int exponent = static_cast<int>((bits >> 52) & 0x7ff) - detail::kDoubleExponentBias;  // 2^exponent <= |value|
  const int whole = exponent < 0 ? 1 : detail::kPowerOfTwoDigits.digits[exponent + 1];
  return static_cast<int>(bits >> 63) + whole + (precision > 0 ? 1 + precision : 0);
}

}  // namespace quorlan::apt
