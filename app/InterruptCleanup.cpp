#include "app/InterruptCleanup.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "apt/TemporaryFiles.h"

namespace {

void Say(const char* text) {
  const std::size_t length = std::strlen(text);
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, length);
}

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
  quorlan::RemoveTemporaryFiles();
  Say("quorlan: abgebrochen (");
  Say(NameOf(signalNumber));
  Say("); die unfertige APT-Datei wurde entfernt, eine frühere bleibt unverändert\n");
  ::_exit(128 + signalNumber);
}

}  // namespace

void InstallInterruptCleanup() {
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
