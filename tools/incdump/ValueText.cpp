#include "tools/incdump/ValueText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <string_view>

namespace quorlan::incdump {
namespace {

std::string HexNumber(std::uint64_t bits, int digits) {
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, bits >>= 4) text[static_cast<std::size_t>(i)] = "0123456789ABCDEF"[bits & 15];
  return text;
}

/// Whether the decimal `digits`, the float `value`'s shortest form, is
/// certain to read back through a double as `value`. Reading it rounds
/// twice (to a double, then to a float), which goes wrong only when the
/// double lands on a midpoint between two floats. A midpoint M*2^p (M odd,
/// p = e - 25 for value = f*2^e, 0.5 <= f < 1) and a decimal n/10^r differ,
/// if at all, by at least 1/(5^r * 2^max(r, -p)), and a double keeps them
/// apart when that exceeds its half unit there, 2^(p - 29). Exponent forms
/// and subnormals are left to the reading itself.
bool ReadsBackExactly(std::string_view digits, float value) {
  if (value == 0) return true;
  if (!std::isnormal(value) || digits.find('e') != std::string_view::npos) return false;
  const std::size_t point = digits.find('.');
  const int r = point == std::string_view::npos ? 0 : static_cast<int>(digits.size() - point - 1);
  int e = 0;
  std::frexp(value, &e);
  const int p = e - 25;
  return 2.33 * r + std::max(r, -p) + p < 28;  // log2(5) < 2.33, one bit to spare
}

}  // namespace

bool AppendNumber(std::string& text, float value) {
  if (std::isnan(value)) return false;
  char buffer[64];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  // The float's own shortest form is read through a double first, and a
  // decimal close to the middle between two floats can round twice the
  // wrong way; the double's shortest form is exact, only longer.
  if (!ReadsBackExactly(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), value)) {
    double read = 0;  // as the assembler reads it: correctly rounded to a double
    std::from_chars(buffer, end, read);
    if (std::bit_cast<std::uint32_t>(static_cast<float>(read)) != std::bit_cast<std::uint32_t>(value))
      end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value)).ptr;
  }
  text.append(buffer, end);
  return true;
}

bool AppendNumber(std::string& text, double value) {
  if (std::isnan(value)) return false;
  char buffer[64];
  text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  return true;
}

std::optional<std::string> FloatNumber(float value) {
  std::string text;
  if (!AppendNumber(text, value)) return std::nullopt;
  return text;
}

std::optional<std::string> DoubleNumber(double value) {
  std::string text;
  if (!AppendNumber(text, value)) return std::nullopt;
  return text;
}

std::string FloatWord(float value) {
  if (auto number = FloatNumber(value)) return "f32:" + *number;
  return "f32bits:" + HexNumber(std::bit_cast<std::uint32_t>(value), 8);
}

std::string DoubleWord(double value) {
  if (auto number = DoubleNumber(value)) return "f64:" + *number;
  return "f64bits:" + HexNumber(std::bit_cast<std::uint64_t>(value), 16);
}

std::string HexDigits(inc::Bytes bytes) {
  std::string text;
  text.reserve(2 * bytes.size());
  for (std::uint8_t b : bytes) text += HexNumber(b, 2);
  return text;
}

std::string QuotedText(inc::Bytes bytes) {
  std::string text = "\"";
  for (std::uint8_t b : bytes) {
    if (b == '"' || b == '\\') {
      text += '\\';
      text += static_cast<char>(b);
    } else if (b >= 0x20 && b < 0x7F) {
      text += static_cast<char>(b);
    } else {
      text += "\\x" + HexNumber(b, 2);
    }
  }
  return text + "\"";
}

inc::Bytes WithoutTrailingNuls(inc::Bytes bytes) {
  std::size_t size = bytes.size();
  while (size > 0 && bytes[size - 1] == 0) --size;
  return bytes.first(size);
}

}  // namespace quorlan::incdump
