#pragma once
// The values the options dialog edits, held as conversion settings. The
// dialog shows and changes only the fields that the switch table places in
// it; start-up fills them from the settings before the dialog opens and
// copies them back when it closes with OK.

#include <string>

#include "context/ConversionSettings.h"

namespace quorlan::app {

/// The dialog's values before start-up fills them: the settings' defaults
/// with a column width of 72.
context::ConversionSettings DialogDefaults();

/// On OK: every field the dialog shows goes into `settings` as the dialog
/// holds it; a checked box whose switch turns on a second field (-M turns on
/// -W) turns that on too.
void ApplyDialogFields(const context::ConversionSettings& fields, context::ConversionSettings& settings);

/// The APT file proposed for the INC file `incPath`: beside it, with its name
/// and the extension ".apt" in place of its own ("C:\\Teile\\Teil 1.INC" gives
/// "C:\\Teile\\Teil 1.apt"); empty for an empty path or a folder's path.
std::string ProposedAptPath(const std::string& incPath);

}  // namespace quorlan::app
