/*
 * Turns single words into integers, doubles or text, and throws AssembleError for a number that
 * does not parse to its last character. Hexadecimal always ends up in the integer parser, whether
 * it comes from a number or from an \x escape in quoted text. No state is kept between calls.
 */
#include "tools/incasm/Words.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "tools/incasm/Assembler.h"

namespace quorlan::incasm {

std::int64_t ParseInteger(std::string_view word) {
  std::string_view digits = word;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  int base = 10;
  // The sign is already gone, so -0x10 gives -16. A bare 0x stays decimal and fails at the x.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  std::uint64_t value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty())
    throw AssembleError("not an integer: " + std::string(word));
  // The limit applies to the magnitude, so the negation cannot overflow; the lowest 64-bit value
  // is refused too.
  if (value > static_cast<std::uint64_t>(INT64_MAX)) throw AssembleError("integer out of range: " + std::string(word));
  return negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
}

double ParseNumber(std::string_view word) {
  if (word.find("0x") != std::string_view::npos || word.find("0X") != std::string_view::npos)
    return static_cast<double>(ParseInteger(word));
  std::string text(word);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size()) throw AssembleError("not a number: " + text);
  return value;
}

std::string Unquote(std::string_view word) {
  if (word.size() < 2 || word.front() != '"' || word.back() != '"') return std::string(word);
  std::string text;
  for (std::size_t i = 1; i + 1 < word.size(); ++i) {
    char c = word[i];
    // A backslash right before the closing quote has nothing to escape and is kept.
    if (c != '\\' || i + 2 >= word.size()) {
      text.push_back(c);
      continue;
    }
    char e = word[++i];
    switch (e) {
      case 'n': text.push_back('\n'); break;
      case 'r': text.push_back('\r'); break;
      case 't': text.push_back('\t'); break;
      case '0': text.push_back('\0'); break;
      case 'x': {
        // Both digits must come before the closing quote.
        if (i + 3 >= word.size()) throw AssembleError("bad \\x escape in " + std::string(word));
        text.push_back(static_cast<char>(ParseInteger("0x" + std::string(word.substr(i + 1, 2)))));
        i += 2;
        break;
      }
      default: text.push_back(e);
    }
  }
  return text;
}

}  // namespace quorlan::incasm
