#include "apt/GeneralNotation.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "apt/NonFinite.h"

namespace quorlan::apt {
namespace {

constexpr std::size_t kExponentDigits = 3;
// "%.*g" never writes more than the significant digits, a sign, a point,
// four leading zeros and an exponent; digits beyond the seventeenth are
// exact binary digits, so a bounded count loses nothing printable.
constexpr int kSignificantDigitsMax = 760;
constexpr std::size_t kTextMax = 800;

}  // namespace

void AppendGeneral(std::string& out, double value, int significantDigits) {
  if (significantDigits < 0) significantDigits = 6;
  significantDigits = std::min(significantDigits, kSignificantDigitsMax);
  char buffer[kTextMax];
  if (const char* end = PutNonFinite(buffer, value)) {
    out.append(static_cast<const char*>(buffer), end);
    return;
  }
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  if (e == std::string_view::npos) {
    out.append(text);
    return;
  }
  std::size_t digits = e + 1;
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
  out.append(text.substr(0, digits));
  for (std::size_t n = text.size() - digits; n < kExponentDigits; ++n) out.push_back('0');
  out.append(text.substr(digits));
}

}  // namespace quorlan::apt
