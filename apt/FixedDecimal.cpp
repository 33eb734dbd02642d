#include "apt/FixedDecimal.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace quorlan {
namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr auto kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// "00" "01" ... "99": two digits per lookup halves the divisions.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1023 + kMantissaBits;
constexpr int kSpecialExponent = 0x7ff;
// (2^53 - 1) x 2^75 is the largest double below 2^128.
constexpr int kWholeExponentMax = 128 - (kMantissaBits + 1);

void WritePair(char* at, std::uint64_t pair) { std::memcpy(at, &kDigitPairs[2 * pair], 2); }

int DecimalLength(std::uint64_t n) {
  // bit width x log10(2) is the length or one more than it.
  const int guess = (std::bit_width(n | 1) * 1233) >> 12;
  return guess + ((n | 1) >= kPowersOfTen[guess]);
}

/// Writes exactly `count` digits of n (zero-padded on the left), ending at `end`.
void WriteDigitsBackwards(char* end, std::uint64_t n, int count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    WritePair(end, n % 100);
    n /= 100;
  }
  if (count == 1) end[-1] = static_cast<char>('0' + n % 10);
}

char* WriteWhole(char* out, std::uint64_t n) {
  const int length = DecimalLength(n);
  WriteDigitsBackwards(out + length, n, length);
  return out + length;
}

char* WriteWhole(char* out, Uint128 n) {
  constexpr std::uint64_t kChunk = kPowersOfTen[19];
  if (n <= UINT64_MAX) return WriteWhole(out, static_cast<std::uint64_t>(n));
  out = WriteWhole(out, n / kChunk);
  WriteDigitsBackwards(out + 19, static_cast<std::uint64_t>(n % kChunk), 19);
  return out + 19;
}

/// Writes the point and `precision` decimals of `digits`. Dropping trailing
/// zeros happens in the same pass: the first pair from the right that is not
/// "00" fixes the end.
char* WriteDecimals(char* out, std::uint64_t digits, int precision, TrailingZeros zeros) {
  if (precision == 0 || (zeros == TrailingZeros::kDrop && digits == 0)) return out;
  *out++ = '.';
  char* const end = out + precision;
  char* kept = zeros == TrailingZeros::kKeep ? end : nullptr;
  char* at = end;
  if (precision & 1) {
    const std::uint64_t digit = digits % 10;
    digits /= 10;
    *--at = static_cast<char>('0' + digit);
    if (digit != 0) kept = end;
  }
  while (at > out) {
    const std::uint64_t pair = digits % 100;
    digits /= 100;
    at -= 2;
    WritePair(at, pair);
    if (kept == nullptr && pair != 0) kept = at + (pair % 10 != 0 ? 2 : 1);
  }
  return kept;
}

}  // namespace

char* WriteFixedDecimal(char* out, double value, int precision, TrailingZeros zeros) {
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

  if (exponent >= 0) {
    // A whole number: exact without rounding, only zeros after the point.
    if (exponent < 64 - kMantissaBits) {
      out = WriteWhole(out, mantissa << exponent);
    } else {
      out = WriteWhole(out, static_cast<Uint128>(mantissa) << exponent);
    }
    return WriteDecimals(out, 0, precision, zeros);
  }

  // value = mantissa / 2^shift. Below 2^-75 (shift of 128 and more) every
  // value rounds to zero long before the 16th decimal.
  const int shift = -exponent;
  std::uint64_t whole = 0;
  std::uint64_t digits = 0;
  if (shift < 128) {
    std::uint64_t fraction = mantissa;
    if (shift < 64) {
      whole = mantissa >> shift;
      fraction = mantissa & ((std::uint64_t{1} << shift) - 1);
    }
    const Uint128 scaled = static_cast<Uint128>(fraction) * kPowersOfTen[precision];
    digits = static_cast<std::uint64_t>(scaled >> shift);
    const Uint128 rest = scaled & ((Uint128{1} << shift) - 1);
    const Uint128 half = Uint128{1} << (shift - 1);
    // The last digit printed decides a tie; with no decimals that is the
    // whole number's (10^precision is even otherwise).
    const std::uint64_t last = precision == 0 ? whole : digits;
    if (rest > half || (rest == half && (last & 1) != 0)) {
      if (++digits == kPowersOfTen[precision]) {
        digits = 0;
        ++whole;
      }
    }
  }
  out = WriteWhole(out, whole);
  return WriteDecimals(out, digits, precision, zeros);
}

}  // namespace quorlan
