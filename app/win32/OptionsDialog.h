#pragma once
// The options dialog "APT-CL Ausgabe Optionen" as a native Win32 dialog: its
// frame from the resource script, its controls from the switch table, its
// reading rules shared with the Qt dialog (app/DialogValidation.h).

#include "app/StartupFrontEnd.h"
#include "app/SwitchTable.h"
#include "context/ConversionSettings.h"

namespace quorlan::app {

/// Shows the dialog filled from `fields`; on OK the fields hold what the
/// dialog shows (validated, overwrite confirmed). Cancelled otherwise.
DialogOutcome RunWin32OptionsDialog(context::ConversionSettings& fields);

/// The id of a switch's control in the dialog (its label, unit and
/// second control follow it, app/win32/Resources.h).
int SwitchControlId(const SwitchRow& row);

/// Opens the help topic beside the program (Help\quorlanINC_To_APT.htm).
bool ShowWin32HelpTopic();

}  // namespace quorlan::app
