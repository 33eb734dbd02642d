#pragma once

#include "driver/Run.h"

namespace quorlan::driver {

/// Checks the INC header, writes the opening statements, converts every record
/// and closes with END and FINI. Answers 0 at the normal end of the input and
/// -1 after a format error (message 104 shown through the observer). Errors
/// of fixed-size reads and of the writers pass through to the caller.
int ConvertRecords(Run& run);

}  // namespace quorlan::driver
