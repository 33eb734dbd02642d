#pragma once
// The options dialog "APT-CL Ausgabe Optionen" as a native Win32 dialog: its
// frame from the resource script, its controls from the switch table, its
// reading rules shared with the Qt dialog (app/DialogValidation.h).

#include "app/StartupFrontEnd.h"
#include "context/ConversionSettings.h"

namespace quorlan::app {

/// Shows the dialog filled from `fields`; on OK the fields hold what the
/// dialog shows (validated, overwrite confirmed). Cancelled otherwise.
DialogOutcome RunWin32OptionsDialog(context::ConversionSettings& fields);

/// Opens the help topic beside the program (Help\quorlanINC_To_APT.htm).
bool ShowWin32HelpTopic();

}  // namespace quorlan::app
