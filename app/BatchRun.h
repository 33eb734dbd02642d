#pragma once
// The start-up sequence without the dialog: remembered values, command line,
// batch or not, the conversion, the remembered values written back.

#include <string>
#include <vector>

#include "app/RememberedValues.h"
#include "driver/ConversionObserver.h"

/// Exit statuses of the program.
enum ExitStatus { kExitConverted = 0, kExitFailed = 1, kExitUsage = 2 };

/// German usage text listing every switch.
std::string UsageText();

/// Converts in batch mode when both paths are given and -D is not; answers the
/// exit status. `needsDialog` is set (and nothing converted) otherwise.
int RunBatch(const std::vector<std::string>& arguments, IRememberedValues& store, IConversionObserver& observer,
             bool& needsDialog);
