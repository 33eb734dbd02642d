#pragma once

namespace quorlan::app {

// A run that is interrupted (Ctrl+C, a kill, a closed terminal) takes its
// unfinished APT output away, leaves an earlier APT file as it was, says so
// and ends with the shell's status for the signal (128 + its number; see
// platform/Interrupt.h for what counts as which signal on Windows).

/// Installs the handlers for SIGINT, SIGTERM and SIGHUP (Windows: console events).
void InstallInterruptCleanup();

}  // namespace quorlan::app
