// The program's own split of the Windows command line gives the words that
// the system's CommandLineToArgvW gives, for the quoting a console, the
// Explorer ("Open with", a file dropped on the program) and scripts produce.

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/win32/CommandLineWords.h"

namespace quorlan {

namespace {

std::vector<std::wstring> SystemWords(const std::wstring& line) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(line.c_str(), &count);
  std::vector<std::wstring> result;
  for (int i = 1; i < count; ++i) result.emplace_back(words[i]);
  LocalFree(words);
  return result;
}

TEST(CommandLineWords, SplitsAsTheSystemDoes) {
  const std::wstring lines[] = {
      L"quorlan.exe",
      L"quorlan.exe -I a.inc -O a.apt",
      L"\"C:\\Program Files\\Quorlan\\quorlan.exe\" \"C:\\Teile\\Teil 1.inc\"",
      L"\"C:\\Program Files\\Quorlan\\quorlan.exe\"\t-I\t\"C:\\Teile\\\"  -O x",
      L"q \"a b\"c d\"e f\"",
      L"q a\\\\\\\"b \"c\\\\\" d\\\\e\\",
      L"q \"\" \"\"\"\" \"a\"\"b\" a\"\"\"b\"\"\"c",
      L"q \"unclosed quote with  blanks",
      L"q   trailing blanks   ",
      L"\"q\"x -W",
      L"q C:\\Teile\\\x90e8\x54c1.inc \\\\?\\C:\\lang\\weg.inc",
      L"q \"\\\"quoted\\\"\" \\\\\\\\\"two\"",
  };
  for (const std::wstring& line : lines)
    EXPECT_EQ(platform::detail::CommandLineWords(line), SystemWords(line)) << std::string(line.begin(), line.end());
}

}  // namespace

}  // namespace quorlan
