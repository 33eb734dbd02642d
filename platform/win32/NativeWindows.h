#pragma once
// The few Win32 window calls the Windows dialogs need (app/win32), with
// UTF-8 texts and without windows.h: dialogs from the program's resource
// script, controls added to them, their texts and check marks, message
// boxes, the file chooser, a modeless progress window and the help page.

#include <functional>
#include <optional>
#include <string>

namespace platform::ui {

using Window = void*;  // an HWND

/// The answers of the standard buttons (IDOK, IDCANCEL in the resource script).
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

/// A control's place in dialog units.
struct Rect {
  int left, top, right, bottom;
};

enum class ControlKind { kLabel, kEdit, kCheckBox, kButton };

struct DialogHandlers {
  std::function<void(Window)> opened;        // before it shows
  std::function<void(Window, int)> command;  // a button of that id was pressed
  std::function<void(Window)> help;          // F1
};

/// Runs the modal dialog `resource` of the program's resources; answers what
/// CloseDialog gave, or -1 when the dialog cannot open.
int RunDialog(int resource, Window owner, const DialogHandlers& handlers);
void CloseDialog(Window dialog, int answer);

void SetTitle(Window window, const std::string& text);
/// Adds a control with the dialog's font; the order of adding is the tab order.
void AddControl(Window dialog, ControlKind kind, const std::string& text, int id, Rect units);
std::string ControlText(Window dialog, int id);
void SetControlText(Window dialog, int id, const std::string& text);
bool Checked(Window dialog, int id);
void SetChecked(Window dialog, int id, bool checked);
/// Gives the edit field the focus with its whole text selected.
void FocusAndSelectAll(Window dialog, int id);

enum class BoxKind { kWarning, kExclamation, kQuestion };
/// A message box; true for OK or Ja. A question has Ja and Nein.
bool ShowMessageBox(Window owner, const std::string& text, const std::string& title, BoxKind kind);

/// The file chooser: an existing file to read, or a name to write in an
/// existing folder. `filter` is a Qt filter ("INC (*.INC *.inc);;All (*)").
std::optional<std::string> ChooseFile(Window owner, bool toRead, const std::string& filter);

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

}  // namespace platform::ui
