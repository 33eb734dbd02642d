#include "platform/win32/CommandLineWords.h"

namespace quorlan::platform::detail {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

std::vector<std::wstring> CommandLineWords(std::wstring_view line) {
  std::size_t at = 0;
  if (!line.empty() && line[0] == L'"') {
    at = line.find(L'"', 1);
    at = at == std::wstring_view::npos ? line.size() : at + 1;
  } else {
    while (at < line.size() && !IsBlank(line[at])) ++at;
  }

  std::vector<std::wstring> words;
  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at >= line.size()) break;
    std::wstring word;
    std::size_t backslashes = 0;
    // Quotes seen in the current run: 1 inside a quoted part; three in a
    // row inside one give a literal quote.
    int quotes = 0;
    while (at < line.size() && (quotes != 0 || !IsBlank(line[at]))) {
      const wchar_t c = line[at];
      if (c == L'\\') {
        word += c;
        ++backslashes;
        ++at;
        continue;
      }
      if (c != L'"') {
        word += c;
        backslashes = 0;
        ++at;
        continue;
      }
      word.erase(word.size() - backslashes / 2);
      if (backslashes % 2 == 1) {
        word.back() = L'"';
      } else {
        ++quotes;
      }
      backslashes = 0;
      ++at;
      while (at < line.size() && line[at] == L'"') {
        if (++quotes == 3) {
          word += L'"';
          quotes = 0;
        }
        ++at;
      }
      if (quotes == 2) quotes = 0;
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace quorlan::platform::detail
