#include "apt/NumberFormat.h"

#include <charconv>

#include "apt/FixedDecimal.h"
#include "apt/NonFinite.h"

namespace quorlan::apt {
namespace {

// A double's exact decimal expansion ends at most 1074 places after the
// point; every further place printf writes is a zero.
constexpr int kExactDecimalsMax = 1074;
constexpr int kFixedLengthMax = MaxTrimmedLength(kExactDecimalsMax);

/// Writes "%.<decimals>f" of `value` (decimals clamped to 0..kExactDecimalsMax)
/// at `out`, which has room for MaxTrimmedLength(decimals), and answers its
/// end. Infinities and NaNs come out as glibc's printf writes them: "inf",
/// "-inf", "nan", "-nan". Slow, but it only sees what the exact integer path leaves.
char* PutFixedGeneral(char* out, double value, int decimals) {
  if (char* end = PutNonFinite(out, value)) return end;
  decimals = std::clamp(decimals, 0, kExactDecimalsMax);
  return std::to_chars(out, out + MaxTrimmedLength(decimals), value, std::chars_format::fixed, decimals).ptr;
}

char* WriteFixed(char* out, double value, int precision) {
  if (char* end = PutFixedDecimal(out, value, precision, TrailingZeros::Keep)) return end;
  return PutFixedGeneral(out, value, precision);
}

}  // namespace

char* PutTrimmed(char* out, double value, int precision) {
  if (char* end = PutFixedDecimal(out, value, precision, TrailingZeros::Drop)) return end;
  char* end = PutFixedGeneral(out, value, precision);
  if (precision >= 1) {
    while (end > out && end[-1] == '0') --end;
    if (end > out && end[-1] == '.') --end;
  }
  return end;
}

void AppendTrimmed(std::string& out, double value, int precision) {
  char buffer[kFixedLengthMax];
  const char* end = PutTrimmed(buffer, value, precision);
  out.append(buffer, static_cast<std::size_t>(end - buffer));
}

void AppendFixed(std::string& out, double value, int precision) {
  char buffer[kFixedLengthMax];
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

}  // namespace quorlan::apt
