#pragma once
// Real numbers in the APT output: fixed notation with a given number of
// decimals (classic locale, printf's rounding), then trailing zeros and a
// trailing decimal point dropped. 12.5 prints as 12.5, 12.0 as 12.
//
// Precision below 1: the value is rounded to a whole number (printf's "%.0f",
// ties to even) and printed without trimming, since trimming zeros of an
// integer part would change it: 1250.0 prints as 1250, 2.5 as 2, -0.4 as -0.
//
// Infinities and NaNs print as printf prints them: "inf", "-inf", "nan",
// "-nan" (a NaN with its sign bit set), at every precision.
//
// Precisions beyond 1074 places (where a double's exact expansion ends) give
// the same digits as 1074, followed by zeros; the trimmed format drops them.

#include <algorithm>
#include <string>

namespace quorlan::apt {

/// Room PutTrimmed needs at `precision`: a sign, the 309 whole digits of
/// DBL_MAX, the point and the decimals, of which a double has at most 1074
/// (more decimals than that are zeros, which the trimming drops).
constexpr int MaxTrimmedLength(int precision) { return 1 + 309 + 1 + std::clamp(precision, 0, 1074); }
/// Room for any double at precisions 0 to 16.
inline constexpr int kMaxTrimmedLength = MaxTrimmedLength(16);

/// Writes `value` in the trimmed fixed format at `out` and answers the end of
/// the text, for composing without a std::string. `out` must have room for
/// MaxTrimmedLength(precision) characters (kMaxTrimmedLength at 0 to 16, and
/// at most MaxTrimmedLength(1074) at any precision); characters past the
/// answered end may be overwritten. Precisions 0 to 16 and magnitudes below
/// 2^128 (every float32) take an exact integer path; the rest the general one.
char* PutTrimmed(char* out, double value, int precision);
inline char* PutTrimmed(char* out, float value, int precision) {
  return PutTrimmed(out, static_cast<double>(value), precision);
}

/// Appends `value` in the trimmed fixed format with `precision` decimals.
void AppendTrimmed(std::string& out, double value, int precision);
/// A float32 is widened exactly first, so its binary noise shows (0.1f at 10 gives 0.1000000015).
inline void AppendTrimmed(std::string& out, float value, int precision) {
  AppendTrimmed(out, static_cast<double>(value), precision);
}

/// Appends `value` in printf's "%.<precision>f" (no trimming), classic locale.
void AppendFixed(std::string& out, double value, int precision);

std::string FormatTrimmed(double value, int precision);

/// Reals for a Statement, printed with the statement's precision.
struct TrimmedFloat {
  float value;
};
struct TrimmedDouble {
  double value;
};

}  // namespace quorlan::apt
