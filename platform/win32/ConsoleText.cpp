#include "platform/win32/ConsoleText.h"

#include <windows.h>

#include <string>

#include "platform/win32/Wide.h"

namespace quorlan::platform::detail {

std::size_t WholeCharacters(std::string_view text) {
  // Back over at most three continuation bytes to the last lead byte.
  std::size_t lead = text.size();
  for (std::size_t back = 0; back < 4 && lead > 0; ++back) {
    --lead;
    const auto byte = static_cast<unsigned char>(text[lead]);
    if ((byte & 0xC0) != 0x80) {
      const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      return lead + length > text.size() ? lead : text.size();
    }
  }
  // Only continuation bytes at the end: not UTF-8 anyway, shown as it comes.
  return text.size();
}

bool IsConsoleOutput(void* handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_CHAR &&
         ::GetConsoleMode(handle, &mode);
}

bool WriteToConsole(void* console, std::string_view utf8) {
  const std::wstring wide = Wide(utf8);
  // Old consoles take at most some 64 KB per call: pieces of 8192
  // characters, never between the two halves of a surrogate pair.
  constexpr std::size_t kPiece = 8192;
  for (std::size_t at = 0; at < wide.size();) {
    std::size_t length = std::min(kPiece, wide.size() - at);
    if (at + length < wide.size() && IS_HIGH_SURROGATE(wide[at + length - 1])) --length;
    DWORD written = 0;
    if (!::WriteConsoleW(console, wide.data() + at, static_cast<DWORD>(length), &written, nullptr) || written == 0)
      return false;
    at += written;
  }
  return true;
}

}  // namespace quorlan::platform::detail
