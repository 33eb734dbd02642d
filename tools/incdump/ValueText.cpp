#include "tools/incdump/ValueText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace incdump {
namespace {

template <typename T>
std::string Shortest(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string HexNumber(std::uint64_t bits, int digits) {
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, bits >>= 4) text[static_cast<std::size_t>(i)] = "0123456789ABCDEF"[bits & 15];
  return text;
}

}  // namespace

std::optional<std::string> FloatNumber(float value) {
  if (std::isnan(value)) return std::nullopt;
  // The float's own shortest form is read through a double first, and a
  // decimal close to the middle between two floats can round twice the
  // wrong way; the double's shortest form is exact, only longer.
  std::string word = Shortest(value);
  if (std::bit_cast<std::uint32_t>(static_cast<float>(std::strtod(word.c_str(), nullptr))) !=
      std::bit_cast<std::uint32_t>(value))
    word = Shortest(static_cast<double>(value));
  return word;
}

std::optional<std::string> DoubleNumber(double value) {
  if (std::isnan(value)) return std::nullopt;
  return Shortest(value);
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

}  // namespace incdump
