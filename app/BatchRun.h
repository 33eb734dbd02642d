#pragma once
// Exit statuses, the usage text and the version line of the program.

#include <string>

namespace quorlan::app {

// Exit statuses. A cancelled dialog and a refused overwrite are the user's
// own choice, not a failure: they end with kExitDeclined (0) like a
// conversion, and so do --help and --version. A path still empty after the
// dialog, or a dialog that cannot be shown, is a usage error.
inline constexpr int kExitConverted = 0;
inline constexpr int kExitDeclined = 0;
inline constexpr int kExitInformed = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

/// German usage text listing every switch of the switch table.
std::string UsageText();

/// "quorlan 1.0": the program's name and the project's version.
std::string VersionLine();

}  // namespace quorlan::app
