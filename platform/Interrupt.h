#pragma once
// A run that is interrupted (Ctrl+C, a kill, a closed terminal or console
// window) removes the temporary files of unfinished output, says so on
// standard error and ends with the shell's status for the signal, 128 plus
// its number: SIGINT 130, SIGTERM 143, SIGHUP 129. On Windows Ctrl+C counts
// as SIGINT, Ctrl+Break as SIGBREAK (149), a closed console, a log-off or a
// shut-down as SIGHUP.

namespace quorlan::platform {

/// Installs the handlers. On an interrupt standard error gets `before`, the
/// signal's name and `after`; both must live as long as the process.
void InstallInterruptCleanup(const char* before, const char* after);

/// Removes every registered temporary file (see ReplacedFile) and answers how
/// many there were; what the interrupt handler does before the process ends.
int RemoveTemporaryFiles();

}  // namespace quorlan::platform
