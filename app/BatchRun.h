#pragma once
// Exit statuses and the usage text of the program.

#include <string>

/// Exit statuses. A cancelled dialog and a refused overwrite are the user's
/// own choice, not a failure: they end with kExitDeclined (0) like a
/// conversion. A path still empty after the dialog, or a dialog that cannot
/// be shown, is a usage error.
enum ExitStatus { kExitConverted = 0, kExitDeclined = 0, kExitFailed = 1, kExitUsage = 2 };

/// German usage text listing every switch.
std::string UsageText();
