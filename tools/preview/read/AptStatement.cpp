/*
 * Cuts one statement into views on the caller's text, so the result is usable only as long as that
 * text lives. The constructor does the splitting from left to right: major word, slash, then the
 * fields between commas, each tested for being a number. The queries afterwards only look at the
 * stored results.
 */
#include "tools/preview/read/AptStatement.h"

#include <charconv>
#include <cmath>

namespace quorlan::preview {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

/// Words joined by single spaces ("TOOL PATH"): the text before a slash is then the major word.
bool IsSpacedWord(std::string_view text) {
  // Word characters at both ends also keep the look at text[i + 1] below in range, as a space is
  // never the last character. "TOOL PATH" passes, two spaces in a row do not.
  if (text.empty() || !IsWordChar(text.front()) || !IsWordChar(text.back())) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!IsWordChar(text[i]) && !(text[i] == ' ' && IsWordChar(text[i + 1]))) return false;
  return true;
}

AptParameter ReadParameter(std::string_view text) {
  AptParameter parameter;
  parameter.word = text;
  std::string_view digits = text;
  // std::from_chars takes a minus sign but no plus sign, so "+5" must lose its plus first; word
  // keeps it.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty()) return parameter;
  const char* end = digits.data() + digits.size();
  // number can be set even when isNumber ends up false: "10MM" parses as 10 but stops before the
  // end, so it counts as a word.
  const auto [ptr, ec] = std::from_chars(digits.data(), end, parameter.number);
  // Infinities and NaN would poison the extents; they are words here.
  parameter.isNumber = ec == std::errc() && ptr == end && std::isfinite(parameter.number);
  return parameter;
}

}  // namespace

bool EqualsUpper(std::string_view text, std::string_view upperName) {
  if (text.size() != upperName.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upperName[i]) return false;
  }
  return true;
}

AptStatement::AptStatement(std::string_view text) {
  text = Trim(text);
  std::size_t wordEnd = 0;
  while (wordEnd < text.size() && IsWordChar(text[wordEnd])) ++wordEnd;
  major_ = text.substr(0, wordEnd);
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return;
  // In "TOOL PATH/X" the word scan stops at 4 and the slash is at 9, so the major word widens to
  // both words.
  if (slash > wordEnd && IsSpacedWord(Trim(text.substr(0, slash)))) major_ = Trim(text.substr(0, slash));
  rest_ = Trim(text.substr(slash + 1));
  std::string_view parameters = rest_;
  while (count_ < kMaxParameters && !parameters.empty()) {
    const std::size_t comma = parameters.find(',');
    // A trailing comma adds no parameter, because the loop ends on empty text, while "1,,2" gives
    // three with an empty word in the middle.
    parameters_[count_++] = ReadParameter(Trim(parameters.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    parameters.remove_prefix(comma + 1);
  }
}

bool AptStatement::HasMajor(std::string_view upperName) const { return EqualsUpper(major_, upperName); }

std::size_t AptStatement::LeadingNumbers() const {
  std::size_t n = 0;
  while (n < count_ && parameters_[n].isNumber) ++n;
  return n;
}

bool AptStatement::IsWord(std::size_t i, std::string_view upperName) const {
  return i < count_ && !parameters_[i].isNumber && EqualsUpper(parameters_[i].word, upperName);
}

}  // namespace quorlan::preview
