#pragma once
// The few Win32 window calls the Windows dialogs need (app/win32), with
// UTF-8 texts and without windows.h: dialogs from the program's resource
// script, controls added to them, their texts, check marks, tab order and
// icons, message boxes, the file chooser, a modeless progress window, the
// help page, and letting go of a console the dialog does not need.

#include <functional>
#include <optional>
#include <string>

namespace quorlan::platform::ui {

using Window = void*;  // an HWND

/// The answers of the standard buttons (IDOK, IDCANCEL in the resource script).
inline constexpr int kOkButton = 1;
inline constexpr int kCancelButton = 2;

/// A control's place in dialog units.
struct DialogRect {
  int left, top, right, bottom;
};

enum class ControlKind { Label, Edit, CheckBox, Button };

struct DialogHandlers {
  std::function<void(Window)> opened;        // before it shows
  std::function<void(Window, int)> command;  // a button of that id was pressed
  std::function<void(Window)> help;          // F1
  int firstFocus = 0;                        // the control with the focus when it shows (0: the first tab stop)
};

/// Runs the modal dialog `resource` of the program's resources; answers what
/// CloseDialog gave, or -1 when the dialog cannot open.
int RunDialog(int resource, Window owner, const DialogHandlers& handlers);
void CloseDialog(Window dialog, int answer);

void SetTitle(Window window, const std::string& text);
/// Adds a control with the dialog's font; the order of adding is the tab order.
void AddControl(Window dialog, ControlKind kind, const std::string& text, int id, DialogRect units);
std::string ControlText(Window dialog, int id);
void SetControlText(Window dialog, int id, const std::string& text);
bool Checked(Window dialog, int id);
void SetChecked(Window dialog, int id, bool checked);
/// Gives the edit field the focus with its whole text selected.
void FocusAndSelectAll(Window dialog, int id);
/// Moves the control to the end of the tab order (the resource script's
/// buttons come after the controls added when the dialog opens).
void MoveToEndOfTabOrder(Window dialog, int id);
/// Makes the icon resource `icon` the window's large and small icon (title
/// bar, task bar, Alt+Tab).
void SetWindowIcons(Window window, int icon);

enum class BoxKind { Warning, Exclamation, Question };
/// A message box; true for OK or Ja. A question has Ja and Nein.
bool ShowMessageBox(Window owner, const std::string& text, const std::string& title, BoxKind kind);

struct FileChoice {
  bool toRead = true;     // an existing file to read, else a name to write in an existing folder
  std::string filter;     // a Qt filter ("INC (*.INC *.inc);;All (*)")
  std::string proposed;   // the path (or name) shown first; empty: none
  std::string extension;  // added to a typed name without one ("apt")
};
/// The file chooser; the chosen path, or nothing when it was cancelled.
std::optional<std::string> ChooseFile(Window owner, const FileChoice& choice);

/// A modeless window `resource` shown at once (the progress window); null
/// when it cannot open.
Window OpenWindow(int resource);
void CloseWindow(Window window);
/// The progress bar `id` (0 to 100) of `window`.
void SetProgress(Window window, int id, int percent);
/// Handles the messages waiting for this thread's windows (repaints, moves).
void HandleWaitingMessages();
/// Readies the common controls (the progress bar) once per program.
void UseCommonControls();

/// Opens `file` beside the program (a relative path with '\') as the
/// desktop opens it; false when it is missing or cannot be opened.
bool OpenBesideProgram(const std::string& file);

/// A console that the system made for this program alone (a start from the
/// Explorer) is closed; a console shared with the program that started it
/// (cmd, PowerShell) stays. True when one was closed.
bool CloseConsoleMadeForThisProgram();

}  // namespace quorlan::platform::ui
