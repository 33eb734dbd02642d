#include "apt/NumberFormat.h"

#include <charconv>
#include <ostream>

namespace quorlan {
namespace {

// Longest fixed text of a double: sign, 309 integer digits, point, decimals.
constexpr int kIntegerDigitsMax = 311;

char* WriteFixed(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::fixed, precision).ptr;
}

template <typename Emit>
void WithFixedText(double value, int precision, Emit emit) {
  if (precision < 0) precision = 0;
  constexpr int kInlineDecimals = 40;
  if (precision <= kInlineDecimals) {
    char buffer[kIntegerDigitsMax + kInlineDecimals + 2];
    char* end = WriteFixed(buffer, buffer + sizeof buffer, value, precision);
    emit(buffer, end);
  } else {
    std::string buffer(static_cast<std::size_t>(kIntegerDigitsMax + precision + 2), '\0');
    char* end = WriteFixed(buffer.data(), buffer.data() + buffer.size(), value, precision);
    emit(buffer.data(), end);
  }
}

}  // namespace

void AppendTrimmed(std::string& out, double value, int precision) {
  WithFixedText(value, precision, [&](const char* begin, const char* end) {
    if (precision >= 1) {
      while (end > begin && end[-1] == '0') --end;
      if (end > begin && end[-1] == '.') --end;
    }
    out.append(begin, end);
  });
}

void AppendFixed(std::string& out, double value, int precision) {
  WithFixedText(value, precision, [&](const char* begin, const char* end) { out.append(begin, end); });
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
