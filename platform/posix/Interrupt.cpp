#include "platform/Interrupt.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>

namespace quorlan::platform {
namespace {

// Set once before the handlers are installed; read by them only.
const char* sayBefore = "";
const char* sayAfter = "";

void Say(const char* text) { [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text)); }

const char* NameOf(int signalNumber) {
  switch (signalNumber) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "signal";
  }
}

// Only what is safe in a signal handler: unlink, write, _exit.
void OnInterrupt(int signalNumber) {
  RemoveTemporaryFiles();
  Say(sayBefore);
  Say(NameOf(signalNumber));
  Say(sayAfter);
  ::_exit(128 + signalNumber);
}

}  // namespace

void InstallInterruptCleanup(const char* before, const char* after) {
  sayBefore = before;
  sayAfter = after;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, signalNumber);
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal ignored from the start stays ignored (nohup, a background job).
    struct sigaction inherited {};
    if (::sigaction(signalNumber, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
    ::sigaction(signalNumber, &action, nullptr);
  }
}

}  // namespace quorlan::platform
