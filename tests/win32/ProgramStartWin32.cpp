// The real program started as a Windows user starts it (under wine and Xvfb
// here): from the Explorer without a console, with a file dropped on it, and
// a run from the dialog whose warnings reach the user.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/RunReport.h"
#include "app/SwitchTable.h"
#include "app/win32/OptionsDialog.h"
#include "platform/Paths.h"
#include "platform/win32/Wide.h"
#include "tests/support/TestSupport.h"
#include "tests/win32/WindowDriving.h"
#include "tools/incasm/Assembler.h"

#ifdef QUORLAN_EXECUTABLE

namespace quorlan {

namespace {

namespace fs = std::filesystem;
using platform::detail::Wide;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;
using windriving::ConsoleKind;
using windriving::ItemText;
using windriving::StartedProgram;
using windriving::WaitForWindow;

const std::wstring kCaption = Wide("APT-CL Ausgabe Optionen");

int ControlId(std::string_view name) { return app::SwitchControlId(*app::FindSwitch(name)); }

std::vector<HWND> NewWindows(const std::vector<HWND>& before) {
  std::vector<HWND> now = windriving::VisibleTopLevelWindows();
  std::erase_if(now, [&](HWND window) { return std::find(before.begin(), before.end(), window) != before.end(); });
  return now;
}

// Started from the Explorer, a console program gets a console window of its
// own; the dialog does not need it, so it goes, and the dialog is the only
// new window on the desktop.
TEST(Win32ProgramStart, FromTheExplorerOnlyTheDialogShowsNoConsoleWindow) {
  TempDir dir;
  testsupport::ForgetRememberedValues();
  const std::vector<HWND> before = windriving::VisibleTopLevelWindows();
  StartedProgram program;
  windriving::Start(program, dir, {}, ConsoleKind::None, false);
  const HWND dialog = WaitForWindow(kCaption, program.process.dwProcessId);
  ASSERT_NE(dialog, nullptr);
  // The console's window belongs to the console's own process: the desktop
  // is counted, not the program's windows.
  std::vector<HWND> shown = NewWindows(before);
  for (int i = 0; i < 250 && shown.size() > 1; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    shown = NewWindows(before);
  }
  EXPECT_EQ(shown, std::vector<HWND>{dialog});
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), windriving::IsConsoleWindow), 0);
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(program.Wait(), 0);
}

// A file dropped on quorlan.exe (or opened with it) is its one argument:
// the dialog opens with it as the INC file, the APT file proposed beside
// it and the focus in the INC field.
TEST(Win32ProgramStart, AFileDroppedOnTheProgramOpensTheDialogWithItsPaths) {
  TempDir dir;
  testsupport::ForgetRememberedValues();
  const fs::path inc = dir.path() / platform::PathFromUtf8("Fräs teil 部品.inc");
  const fs::path apt = dir.path() / platform::PathFromUtf8("Fräs teil 部品.apt");
  WriteFile(inc, testsupport::ManyMoves(10));
  StartedProgram program;
  windriving::Start(program, dir, {platform::Utf8FromPath(inc)}, ConsoleKind::None, false);
  const HWND dialog = WaitForWindow(kCaption, program.process.dwProcessId);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ItemText(dialog, ControlId("I")), platform::Utf8FromPath(inc));
  EXPECT_EQ(ItemText(dialog, ControlId("O")), platform::Utf8FromPath(apt));
  EXPECT_EQ(GetDlgCtrlID(windriving::FocusIn(dialog)), ControlId("I"));
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_FALSE(fs::exists(apt));
}

// A run from the dialog has nobody reading standard error: its warnings
// come in a message box after the conversion (and still on standard error).
TEST(Win32ProgramStart, TheWarningsOfARunFromTheDialogAreShownInAMessageBox) {
  TempDir dir;
  testsupport::ForgetRememberedValues();
  WriteFile(dir / "part.inc", incasm::Assemble("header\nrecord 250 hex:0102\nrecord 251 hex:0102\nrecord 250\n"));
  StartedProgram program;
  windriving::Start(program, dir, {"-I", "part.inc", "-O", "part.apt", "-D", "-NOSAVE"}, ConsoleKind::None, true);
  const HWND dialog = WaitForWindow(kCaption, program.process.dwProcessId);
  ASSERT_NE(dialog, nullptr);
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  const std::string line =
      "quorlan: Warnung: 3 Einträge unbekannten Typs übersprungen (2 x Typ 250, 1 x Typ 251); -DEBUG schreibt sie "
      "als Kommentare in die APT-Datei";
  EXPECT_EQ(windriving::AnswerMessageBox(program.process.dwProcessId), app::WarningBoxText({line}));
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_EQ(ReadFile(dir / "stderr.txt"), line + "\n");
  EXPECT_TRUE(fs::exists(dir / "part.apt"));
}

// A batch run with -C that has no console to ask on (a shortcut started
// where Windows makes no console) asks in a message box: Ja converts, Nein
// leaves the file.
TEST(Win32ProgramStart, WithoutAConsoleTheOverwriteQuestionIsAMessageBox) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Ja" : "Nein");
    TempDir dir;
    testsupport::ForgetRememberedValues();
    WriteFile(dir / "part.inc", testsupport::ManyMoves(10));
    WriteFile(dir / "part.apt", std::string("old"));
    StartedProgram program;
    windriving::Start(program, dir, {"-I", "part.inc", "-O", "part.apt", "-C", "-NOSAVE"}, ConsoleKind::Detached,
                      false);
    EXPECT_EQ(windriving::AnswerMessageBox(program.process.dwProcessId, yes ? IDYES : IDNO),
              "Apt Datei existiert schon.\nOK zum Überschreiben?");
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_EQ(ReadFile(dir / "part.apt") == "old", !yes);
  }
}

}  // namespace

}  // namespace quorlan

#endif  // QUORLAN_EXECUTABLE
