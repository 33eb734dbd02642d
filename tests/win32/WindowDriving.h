#pragma once
// Driving windows as a person would, for the Windows dialog tests (under
// wine and Xvfb here): finding a window, reading and typing control texts
// (also another process's), the program started as the Explorer or a
// console starts it, and pictures of windows for the documentation.

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace quorlan {

namespace windriving {

/// The first visible window with `caption` (of `process`, when given),
/// waited for up to a minute; null when none came.
HWND WaitForWindow(const std::wstring& caption, DWORD process = 0);

/// The control's text, also of another process's control (GetWindowText
/// answers only a caption there, not what an edit field holds).
std::string Text(HWND control);
std::string ItemText(HWND dialog, int id);
void SetItemText(HWND dialog, int id, const std::string& text);

/// The text of the message box "Quorlan" that is open (of `process`, when
/// given), answered with `button` (IDOK; IDYES, IDNO for a question); "no
/// message box" when none came.
std::string AnswerMessageBox(DWORD process = 0, int button = IDOK);

/// The visible top-level windows on the desktop.
std::vector<HWND> VisibleTopLevelWindows();
/// Whether `window` is a console's window (the system's or wine's).
bool IsConsoleWindow(HWND window);

/// The control with the keyboard focus in `window`'s thread (any process).
HWND FocusIn(HWND window);

struct StartedProgram {
  PROCESS_INFORMATION process{};
  /// Waits for the end (at most a minute, else ends it); answers the exit
  /// status, or -1.
  int Wait();
  ~StartedProgram();
};

enum class ConsoleKind {
  None,       // as the Explorer starts it: the system gives a console program one of its own
  Inherited,  // on this process's console, as cmd starts it
  Detached    // no console at all, as Windows 11 24H2 starts it from the Explorer (its manifest asks so)
};
/// quorlan.exe started in `dir`; with `redirect`, standard output and error go
/// to dir/stdout.txt and dir/stderr.txt.
void Start(StartedProgram& program, const testsupport::TempDir& dir, const std::vector<std::string>& arguments,
           ConsoleKind console, bool redirect);

/// A picture of `window` as a BMP file, for the documentation.
void SaveScreenshot(HWND window, const std::filesystem::path& path);
/// The folder for pictures (QUORLAN_SCREENSHOT_DIR), or empty when none is asked for.
std::filesystem::path ScreenshotFolder();

}  // namespace windriving

}  // namespace quorlan
