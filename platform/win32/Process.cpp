#include "platform/Process.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>

#include "platform/win32/Wide.h"

namespace platform {

// argv holds the arguments in the ANSI code page, where a name like 部品.inc
// has no spelling: the wide command line has them all.
std::vector<std::string> Utf8Arguments(int, char**) {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(detail::Utf8(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

// Standard input carries only answers that a person types (the overwrite
// question): it stays in text mode, where Ctrl+Z ends it as in every console
// program and Enter's CR LF reads as one line end.
void UseBinaryStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // The program's texts are UTF-8 (German umlauts in messages).
  ::SetConsoleOutputCP(CP_UTF8);
  // The progress line redraws itself with a terminal's control sequences,
  // which a console takes as such only when asked to.
  for (const DWORD which : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    const HANDLE stream = ::GetStdHandle(which);
    DWORD mode = 0;
    if (::GetConsoleMode(stream, &mode)) ::SetConsoleMode(stream, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  }
}

}  // namespace platform
