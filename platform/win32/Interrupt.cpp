#include "platform/Interrupt.h"

#include <windows.h>

#include <cstring>

#include "platform/win32/ConsoleText.h"

namespace quorlan::platform {
namespace {

// Set once before the handler is installed; read by it only.
const char* sayBefore = "";
const char* sayAfter = "";

// A console gets the text as characters (its code page may lack the
// umlauts' bytes), a file or a pipe the UTF-8 bytes.
void Say(const char* text) {
  const HANDLE errors = ::GetStdHandle(STD_ERROR_HANDLE);
  if (detail::IsConsoleOutput(errors) && detail::WriteToConsole(errors, text)) return;
  DWORD written = 0;
  ::WriteFile(errors, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
}

struct Signal {
  const char* name;
  int number;
};

// The console's events under the names and numbers of the C runtime's signals.
bool SignalOf(DWORD event, Signal& signal) {
  switch (event) {
    case CTRL_C_EVENT: signal = {"SIGINT", 2}; return true;
    case CTRL_BREAK_EVENT: signal = {"SIGBREAK", 21}; return true;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT: signal = {"SIGHUP", 1}; return true;
    default: return false;
  }
}

// Runs on a thread of its own while the conversion goes on; the process ends
// at once, as _exit would, without running anyone's clean-up.
BOOL WINAPI OnConsoleEvent(DWORD event) {
  Signal signal{};
  if (!SignalOf(event, signal)) return FALSE;
  RemoveTemporaryFiles();
  Say(sayBefore);
  Say(signal.name);
  Say(sayAfter);
  ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(128 + signal.number));
  return TRUE;
}

}  // namespace

void InstallInterruptCleanup(const char* before, const char* after) {
  sayBefore = before;
  sayAfter = after;
  // A process started with Ctrl+C ignored keeps ignoring it: the system does
  // not call the handler for it then.
  ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

}  // namespace quorlan::platform
