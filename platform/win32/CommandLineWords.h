#pragma once
// The arguments of a Windows command line, split as CommandLineToArgvW
// splits them, without linking shell32 for that one call (the companion
// programs link nothing but kernel32 and the C runtime).

#include <string>
#include <string_view>
#include <vector>

namespace quorlan::platform::detail {

/// Every word after the program's name: blanks (space, tab) separate words
/// outside double quotes; 2n backslashes before a quote give n backslashes
/// and the quote opens or closes a quoted part, 2n+1 give n and a literal
/// quote; a doubled quote inside a quoted part is a literal quote. The
/// program's name itself ends at the first blank, or right after the
/// closing quote when it starts with one, and knows no backslash rule.
std::vector<std::wstring> CommandLineWords(std::wstring_view commandLine);

}  // namespace quorlan::platform::detail
