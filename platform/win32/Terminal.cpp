#include "platform/Terminal.h"

#include <windows.h>

namespace quorlan::platform {
namespace {

// A console, not a file, a pipe or the NUL device (also a character device).
bool IsConsole(DWORD which) {
  const HANDLE handle = ::GetStdHandle(which);
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_CHAR &&
         ::GetConsoleMode(handle, &mode);
}

}  // namespace

bool StandardInputIsTerminal() { return IsConsole(STD_INPUT_HANDLE); }
bool StandardErrorIsTerminal() { return IsConsole(STD_ERROR_HANDLE); }

bool StandardInputIsMissing() {
  const HANDLE handle = ::GetStdHandle(STD_INPUT_HANDLE);
  return handle == nullptr || handle == INVALID_HANDLE_VALUE || ::GetFileType(handle) == FILE_TYPE_UNKNOWN;
}

}  // namespace quorlan::platform
