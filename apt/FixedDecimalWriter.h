#pragma once
// The exact fixed-point writer of apt/FixedDecimal.h, inline, for the one
// loop that writes most of the output's reals (apt/OutputBlock.cpp): there
// the call and its register saves would cost a tenth of each number.
// Everything else calls PutFixedDecimal.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "apt/FixedDecimal.h"

namespace quorlan::apt::fixed_decimal {

__extension__ using Uint128 = unsigned __int128;

inline constexpr auto kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// "00" "01" ... "99": two digits per lookup halves the divisions.
inline constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

inline constexpr int kMantissaBits = 52;
inline constexpr int kExponentBias = 1023 + kMantissaBits;
inline constexpr int kSpecialExponent = 0x7ff;
// (2^53 - 1) x 2^75 is the largest double below 2^128.
inline constexpr int kWholeExponentMax = 128 - (kMantissaBits + 1);

inline constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// The helpers on the path of every number are forced inline: at -O2 the
// compiler would keep those used in two places as calls, register saves and
// all, on a path of a few dozen instructions.

inline void WritePair(char* at, std::uint32_t pair) { std::memcpy(at, &kDigitPairs[2 * pair], 2); }

[[gnu::always_inline]] inline std::uint32_t PairBits(std::uint32_t pair) {
  std::uint16_t bits;
  std::memcpy(&bits, &kDigitPairs[2 * pair], 2);
  return bits;
}

// Digits are assembled as the bytes of a word, in text order once stored,
// in a register: reading back a word just stored in pairs would stall the
// store forwarding. The pairs of a word do not wait for each other, unlike
// a loop dividing by 100.

/// The 4 digits of x below 10^4, leading zeros included.
[[gnu::always_inline]] inline std::uint32_t FourDigits(std::uint32_t x) {
  const std::uint32_t high = PairBits(x / 100);
  const std::uint32_t low = PairBits(x % 100);
  return kLittleEndian ? high | low << 16 : high << 16 | low;
}

/// The 8 digits of x below 10^8, leading zeros included.
[[gnu::always_inline]] inline std::uint64_t EightDigits(std::uint32_t x) {
  const std::uint64_t high = FourDigits(x / 10000);
  const std::uint64_t low = FourDigits(x % 10000);
  return kLittleEndian ? high | low << 32 : high << 32 | low;
}

/// How many of the digits in `word` remain without their trailing zeros;
/// one of them is not zero. Less '0' in every byte, the last significant
/// digit is the last non-zero byte.
template <typename Word>
[[gnu::always_inline]] inline int SignificantDigits(Word word) {
  word -= static_cast<Word>(0x3030'3030'3030'3030);
  return static_cast<int>(sizeof word) - (kLittleEndian ? std::countl_zero(word) : std::countr_zero(word)) / 8;
}

[[gnu::always_inline]] inline int DecimalLength(std::uint64_t n) {
  // bit width x log10(2) is the length or one less.
  const int guess = (std::bit_width(n | 1) * 1233) >> 12;
  return guess + ((n | 1) >= kPowersOfTen[guess]);
}

/// Writes exactly `count` digits of n (zero-padded on the left), ending at `end`.
inline void WriteDigitsBackwards(char* end, std::uint64_t n, int count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    WritePair(end, static_cast<std::uint32_t>(n % 100));
    n /= 100;
  }
  if (count == 1) end[-1] = static_cast<char>('0' + n % 10);
}

// The whole part goes out as one word with the leading zeros shifted out;
// the point and the decimals overwrite what lies past its length.
[[gnu::always_inline]] inline char* WriteWhole(char* out, std::uint64_t n) {
  if (kLittleEndian && n < 10000) {
    const int length = 1 + (n >= 10) + (n >= 100) + (n >= 1000);
    const std::uint32_t word = FourDigits(static_cast<std::uint32_t>(n)) >> (8 * (4 - length));
    std::memcpy(out, &word, 4);
    return out + length;
  }
  const int length = DecimalLength(n);
  if (kLittleEndian && n < kPowersOfTen[8]) {
    const std::uint64_t word = EightDigits(static_cast<std::uint32_t>(n)) >> (8 * (8 - length));
    std::memcpy(out, &word, 8);
    return out + length;
  }
  WriteDigitsBackwards(out + length, n, length);
  return out + length;
}

inline char* WriteWhole(char* out, Uint128 n) {
  constexpr std::uint64_t kChunk = kPowersOfTen[19];
  if (n <= UINT64_MAX) return WriteWhole(out, static_cast<std::uint64_t>(n));
  out = WriteWhole(out, n / kChunk);
  WriteDigitsBackwards(out + 19, static_cast<std::uint64_t>(n % kChunk), 19);
  return out + 19;
}

/// Writes the point and `precision` decimals of `digits` (below
/// 10^precision). The digits go out left-aligned in words of 4, 8 or 16,
/// zeros past the precision, so the trailing zeros are dropped from the
/// words in hand.
template <TrailingZeros Zeros>
[[gnu::always_inline]] inline char* WriteDecimals(char* out, std::uint64_t digits, int precision) {
  constexpr bool keepZeros = Zeros == TrailingZeros::Keep;
  if (precision == 0 || (!keepZeros && digits == 0)) return out;
  *out++ = '.';
  if (precision <= 4) {
    const std::uint32_t word = FourDigits(static_cast<std::uint32_t>(digits * kPowersOfTen[4 - precision]));
    std::memcpy(out, &word, 4);
    return out + (keepZeros ? precision : SignificantDigits(word));
  }
  if (precision <= 8) {
    const std::uint64_t word = EightDigits(static_cast<std::uint32_t>(digits * kPowersOfTen[8 - precision]));
    std::memcpy(out, &word, 8);
    return out + (keepZeros ? precision : SignificantDigits(word));
  }
  if (precision <= 12) {
    const std::uint64_t aligned = digits * kPowersOfTen[12 - precision];
    const auto firstEight = static_cast<std::uint32_t>(aligned / 10000);
    const auto lastFour = static_cast<std::uint32_t>(aligned % 10000);
    const std::uint64_t first = EightDigits(firstEight);
    const std::uint32_t last = FourDigits(lastFour);
    std::memcpy(out, &first, 8);
    std::memcpy(out + 8, &last, 4);
    if (keepZeros) return out + precision;
    return out + (lastFour != 0 ? 8 + SignificantDigits(last) : SignificantDigits(first));
  }
  const std::uint64_t aligned = digits * kPowersOfTen[kFixedDecimalPrecisionMax - precision];
  const auto firstEight = static_cast<std::uint32_t>(aligned / kPowersOfTen[8]);
  const auto secondEight = static_cast<std::uint32_t>(aligned % kPowersOfTen[8]);
  const std::uint64_t first = EightDigits(firstEight);
  const std::uint64_t second = EightDigits(secondEight);
  std::memcpy(out, &first, 8);
  std::memcpy(out + 8, &second, 8);
  if (keepZeros) return out + precision;
  return out + (secondEight != 0 ? 8 + SignificantDigits(second) : SignificantDigits(first));
}

struct Rounded {
  std::uint64_t whole;
  std::uint64_t digits;  ///< the decimals as an integer below 10^precision
};

/// Rounds mantissa / 2^shift (shift >= 1) to `precision` decimals, half to
/// even, all in integers.
[[gnu::always_inline]] inline Rounded RoundFraction(std::uint64_t mantissa, int shift, int precision) {
  Rounded rounded{0, 0};
  bool up = false;
  if (shift < 64) {
    // The usual case: the fraction as a 64-bit binary fraction, so the
    // product with 10^precision holds the digits in its high half and the
    // rest, to compare with one half, in its low half.
    rounded.whole = mantissa >> shift;
    const std::uint64_t fraction = mantissa << (64 - shift);
    const Uint128 scaled = static_cast<Uint128>(fraction) * kPowersOfTen[precision];
    rounded.digits = static_cast<std::uint64_t>(scaled >> 64);
    const auto rest = static_cast<std::uint64_t>(scaled);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    // The last digit printed decides a tie; with no decimals that is the
    // whole number's (10^precision is even otherwise).
    const std::uint64_t last = precision == 0 ? rounded.whole : rounded.digits;
    up = (rest > kHalf) | ((rest == kHalf) & ((last & 1) != 0));
  } else if (shift < 128) {
    // Below 2^-11: no whole part, the fraction is the mantissa itself.
    const Uint128 scaled = static_cast<Uint128>(mantissa) * kPowersOfTen[precision];
    rounded.digits = static_cast<std::uint64_t>(scaled >> shift);
    const Uint128 rest = scaled & ((Uint128{1} << shift) - 1);
    const Uint128 half = Uint128{1} << (shift - 1);
    up = (rest > half) | ((rest == half) & ((rounded.digits & 1) != 0));
  }
  // Below 2^-75 (shift 128 and more) everything rounds to zero long before
  // the 16th decimal. Rounding up goes either way at random, so no branch.
  rounded.digits += up;
  const bool carry = rounded.digits == kPowersOfTen[precision];
  rounded.whole += carry;
  rounded.digits = carry ? 0 : rounded.digits;
  return rounded;
}

template <TrailingZeros Zeros>
[[gnu::always_inline]] inline char* Write(char* out, double value, int precision) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biasedExponent = static_cast<int>((bits >> kMantissaBits) & kSpecialExponent);
  if (biasedExponent == kSpecialExponent || precision < 0 || precision > kFixedDecimalPrecisionMax) return nullptr;
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << kMantissaBits) - 1);
  int exponent = 1 - kExponentBias;  // subnormal
  if (biasedExponent != 0) {
    mantissa |= std::uint64_t{1} << kMantissaBits;
    exponent = biasedExponent - kExponentBias;
  }
  if (exponent > kWholeExponentMax) return nullptr;

  *out = '-';
  out += bits >> 63;
  Rounded rounded{0, 0};
  if (exponent < 0) {
    rounded = RoundFraction(mantissa, -exponent, precision);
  } else if (exponent < 64 - kMantissaBits) {
    rounded.whole = mantissa << exponent;  // a whole number: exact, nothing to round
  } else {
    return WriteDecimals<Zeros>(WriteWhole(out, static_cast<Uint128>(mantissa) << exponent), 0, precision);
  }
  return WriteDecimals<Zeros>(WriteWhole(out, rounded.whole), rounded.digits, precision);
}

}  // namespace quorlan::apt::fixed_decimal
