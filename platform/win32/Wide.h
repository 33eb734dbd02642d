#pragma once
// UTF-8 inside, UTF-16 at the Win32 calls; GetLastError's text.

#include <string>
#include <string_view>

namespace quorlan::platform::detail {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

/// The system's text for the error code `error` (FormatMessageW), in UTF-8,
/// without the line end.
std::string ErrorText(unsigned long error);

/// @throw SystemError with the text of `error`.
[[noreturn]] void ThrowError(unsigned long error);
/// @throw SystemError with the text of GetLastError().
[[noreturn]] void ThrowLastError();

}  // namespace quorlan::platform::detail
