#pragma once
// Text for a console: UTF-8 cut where a character ends, and written through
// the console's wide-character output, which shows every character whatever
// the console's code page.

#include <cstddef>
#include <string_view>

namespace quorlan::platform::detail {

/// How many bytes of `text` end on a whole UTF-8 character: all of them,
/// unless the last character's bytes have not all come yet.
std::size_t WholeCharacters(std::string_view text);

/// Writes `utf8` to the console `console` (a HANDLE) in one piece where it
/// can; false when it is no console or the write failed.
bool WriteToConsole(void* console, std::string_view utf8);

/// Whether `handle` is a console's screen buffer.
bool IsConsoleOutput(void* handle);

}  // namespace quorlan::platform::detail
