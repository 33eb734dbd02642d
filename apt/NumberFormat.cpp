#include "apt/NumberFormat.h"

#include <charconv>
#include <ostream>

namespace quorlan {
namespace {

// A double's exact decimal expansion ends at most 1074 places after the
// point; every further place printf writes is a zero.
constexpr int kExactDecimalsMax = 1074;
// Sign, 309 integer digits of DBL_MAX, the point.
constexpr int kIntegerPartMax = 311;

/// Writes "%.<decimals>f" of `value` (decimals clamped to 0..kExactDecimalsMax)
/// into `buffer` and answers its end. Infinities and NaNs come out as printf
/// writes them: "inf", "-inf", "nan", "-nan".
char* WriteFixed(char (&buffer)[kIntegerPartMax + kExactDecimalsMax + 1], double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > kExactDecimalsMax) decimals = kExactDecimalsMax;
  return std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
}

}  // namespace

void AppendTrimmed(std::string& out, double value, int precision) {
  char buffer[kIntegerPartMax + kExactDecimalsMax + 1];
  const char* end = WriteFixed(buffer, value, precision);
  if (precision >= 1) {
    while (end > buffer && end[-1] == '0') --end;
    if (end > buffer && end[-1] == '.') --end;
  }
  out.append(static_cast<const char*>(buffer), end);
}

void AppendFixed(std::string& out, double value, int precision) {
  char buffer[kIntegerPartMax + kExactDecimalsMax + 1];
  const char* end = WriteFixed(buffer, value, precision);
  out.append(static_cast<const char*>(buffer), end);
  // Places beyond the exact expansion are zeros (finite values only).
  if (precision > kExactDecimalsMax && end > buffer && end[-1] >= '0' && end[-1] <= '9')
    out.append(static_cast<std::size_t>(precision - kExactDecimalsMax), '0');
}

std::string FormatTrimmed(double value, int precision) {
  std::string text;
  AppendTrimmed(text, value, precision);
  return text;
}

std::ostream& operator<<(std::ostream& os, TrimmedFloat v) {
  return os << FormatTrimmed(static_cast<double>(v.value), static_cast<int>(os.precision()));
}

std::ostream& operator<<(std::ostream& os, TrimmedDouble v) {
  return os << FormatTrimmed(v.value, static_cast<int>(os.precision()));
}

}  // namespace quorlan
