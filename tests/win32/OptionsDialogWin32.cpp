// The Windows options dialog, driven as a person would (under wine and Xvfb
// here): it shows the fields from the switch table, takes typed values,
// refuses a bad one with a message box, and the real program opens it with
// the values remembered in the registry and converts from it.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "app/DialogFields.h"
#include "app/DialogValidation.h"
#include "app/SwitchTable.h"
#include "app/Version.h"
#include "app/win32/OptionsDialog.h"
#include "app/win32/Resources.h"
#include "platform/Paths.h"
#include "platform/UserSettings.h"
#include "platform/win32/Wide.h"
#include "tests/support/TestSupport.h"
#include "tests/win32/WindowDriving.h"

namespace quorlan {

namespace {

namespace fs = std::filesystem;
using platform::detail::Utf8;
using platform::detail::Wide;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;
using windriving::AnswerMessageBox;
using windriving::ItemText;
using windriving::SetItemText;
using windriving::Text;
using windriving::WaitForWindow;

const std::wstring kCaption = Wide("APT-CL Ausgabe Optionen");

int ControlId(std::string_view name) { return app::SwitchControlId(*app::FindSwitch(name)); }

/// Whether the control's text fits its width on one line in its font, after
/// `reserved` pixels (a check box's box).
bool FitsOnOneLine(HWND control, int reserved = 0) {
  const std::wstring text = Wide(Text(control));
  const HDC dc = GetDC(control);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  RECT client{};
  GetClientRect(control, &client);
  return reserved + size.cx <= client.right;
}
/// Runs the dialog on this thread while `act` drives it from another.
app::DialogOutcome RunDialog(context::ConversionSettings& fields, const std::function<void(HWND)>& act) {
  std::thread person([&] {
    const HWND dialog = WaitForWindow(kCaption, GetCurrentProcessId());
    if (dialog == nullptr) return;
    act(dialog);
  });
  const app::DialogOutcome outcome = app::RunWin32OptionsDialog(fields);
  person.join();
  return outcome;
}

TEST(Win32OptionsDialog, ShowsEveryFieldOfTheSwitchTableAndTakesTypedValues) {
  context::ConversionSettings fields = app::DialogDefaults();
  fields.precision = 5;
  fields.toolInfo = true;
  fields.inputPath = "C:\\Teile\\部品.INC";
  const context::ConversionSettings shown = fields;
  std::vector<std::string> problems;
  const app::DialogOutcome outcome = RunDialog(fields, [&](HWND dialog) {
    for (const app::SwitchRow& row : app::Switches()) {
      if (!row.dialog.Shown()) continue;
      const int id = app::SwitchControlId(row);
      const HWND control = GetDlgItem(dialog, id);
      if (control == nullptr) {
        problems.push_back(std::string(row.name) + ": no control");
        continue;
      }
      const std::string expected = app::FieldText(row, shown);
      const std::string actual = row.kind == app::ArgumentKind::Flag
                                     ? (SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0")
                                     : Text(control);
      if (actual != expected) problems.push_back(std::string(row.name) + ": " + actual + " instead of " + expected);
      if (ItemText(dialog, id + 2) != row.dialog.caption) problems.push_back(std::string(row.name) + ": caption");
      if (!FitsOnOneLine(GetDlgItem(dialog, id + 2))) problems.push_back(std::string(row.name) + ": caption cut");
      if (row.kind == app::ArgumentKind::Flag ? !FitsOnOneLine(control, GetSystemMetrics(SM_CXMENUCHECK) + 4)
                                              : !FitsOnOneLine(GetDlgItem(dialog, id + 1)))
        problems.push_back(std::string(row.name) + ": label cut");
    }
    SetItemText(dialog, ControlId("F"), "12.5");
    SetItemText(dialog, ControlId("WIDTH"), "80");
    SetItemText(dialog, ControlId("O"), "C:\\Teile\\部品.APT");
    SendMessageW(GetDlgItem(dialog, ControlId("W")), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(GetDlgItem(dialog, ControlId("C")), BM_SETCHECK, BST_UNCHECKED, 0);
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(problems, std::vector<std::string>{});
  ASSERT_EQ(outcome, app::DialogOutcome::Accepted);
  EXPECT_EQ(fields.feedAngleLimit, 12.5);
  EXPECT_EQ(fields.columnWidth, 80);
  EXPECT_EQ(fields.precision, 5);
  EXPECT_TRUE(fields.worldCoordinates);
  EXPECT_TRUE(fields.toolInfo);
  EXPECT_EQ(fields.inputPath, "C:\\Teile\\部品.INC");
  EXPECT_EQ(fields.outputPath, "C:\\Teile\\部品.APT");
}

TEST(Win32OptionsDialog, ARefusedValueIsNamedInAMessageBoxAndTheDialogStaysOpen) {
  context::ConversionSettings fields = app::DialogDefaults();
  std::string said;
  const app::DialogOutcome outcome = RunDialog(fields, [&](HWND dialog) {
    SetItemText(dialog, ControlId("PRECISION"), "17");
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    said = AnswerMessageBox();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (IsWindow(dialog)) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(outcome, app::DialogOutcome::Cancelled);
  EXPECT_EQ(said,
            "Bitte geben Sie eine ganze Zahl zwischen 1 und 16 ein.\n\n"
            "Feld „Dezimalpräzision“ (-DPrecision): erlaubt sind ganze Zahlen von 1 bis 16.");
}

// "Über Quorlan..." opens the About box over the dialog with the version;
// its OK closes it and the dialog stays.
TEST(Win32OptionsDialog, TheAboutBoxNamesTheVersionAndClosesBackToTheDialog) {
  context::ConversionSettings fields = app::DialogDefaults();
  std::string text, version;
  bool dialogStayed = false, aboutShowsTheIcon = false;
  const app::DialogOutcome outcome = RunDialog(fields, [&](HWND dialog) {
    PostMessageW(dialog, WM_COMMAND, IDC_ABOUT, 0);
    const HWND about = WaitForWindow(Wide("Über Quorlan"), GetCurrentProcessId());
    if (about != nullptr) {
      text = ItemText(about, IDC_ABOUTTEXT);
      version = ItemText(about, IDC_ABOUTVERSION);
      aboutShowsTheIcon = SendDlgItemMessageW(about, IDC_ABOUTICON, STM_GETICON, 0, 0) != 0 &&
                          IsWindowVisible(GetDlgItem(about, IDC_ABOUTICON));
      if (const fs::path folder = windriving::ScreenshotFolder(); !folder.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        windriving::SaveScreenshot(about, folder / "about-box-windows.bmp");
      }
      PostMessageW(about, WM_COMMAND, IDOK, 0);
      for (int i = 0; i < 100 && IsWindow(about); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    dialogStayed = IsWindow(dialog) && IsWindowVisible(dialog);
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(outcome, app::DialogOutcome::Cancelled);
  EXPECT_EQ(text, "ORVANTE INC zu APT Dateikonvertierer");
  EXPECT_EQ(version, std::string("Version ") + kQuorlanVersion);
  EXPECT_TRUE(aboutShowsTheIcon);
  EXPECT_TRUE(dialogStayed);
}

// Typing at once goes into the INC field, and Tab walks the fields in the
// switch table's order (as the Linux dialog), each path's "..." after it,
// then the buttons from left to right. The dialog has the program's icon in
// its title bar and in the task bar.
TEST(Win32OptionsDialog, TheFocusStartsInTheIncFieldAndTabFollowsTheSwitchTable) {
  std::vector<int> expected;
  for (const app::SwitchRow* row : app::DialogRowsInTabOrder()) {
    expected.push_back(ControlId(row->name));
    if (row->dialog.control == app::DialogControl::PathEdit) expected.push_back(ControlId(row->name) + 3);
  }
  for (const int button : {IDC_ABOUT, IDOK, IDCANCEL, IDC_HELPTOPIC}) expected.push_back(button);

  context::ConversionSettings fields = app::DialogDefaults();
  fields.inputPath = "C:\\Teile\\a.inc";
  int first = 0;
  std::vector<int> order;
  bool selectedWhole = false, hasIcons = false;
  RunDialog(fields, [&](HWND dialog) {
    const HWND focus = windriving::FocusIn(dialog);
    first = GetDlgCtrlID(focus);
    DWORD from = 0, to = 0;
    SendMessageW(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    selectedWhole = from == 0 && to == fields.inputPath.size();
    HWND control = focus;
    do {
      order.push_back(GetDlgCtrlID(control));
      control = GetNextDlgTabItem(dialog, control, FALSE);
    } while (control != nullptr && control != focus && order.size() < 200);
    hasIcons =
        SendMessageW(dialog, WM_GETICON, ICON_BIG, 0) != 0 && SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0) != 0;
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(first, ControlId("I"));
  EXPECT_TRUE(selectedWhole) << "a typed path replaces the one shown";
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(hasIcons);
}

namespace {

/// The file chooser that `dialog` opened, waited for.
HWND WaitForChooser(HWND dialog) {
  for (int i = 0; i < 3000; ++i) {
    for (const HWND window : windriving::VisibleTopLevelWindows())
      if (window != dialog && GetWindow(window, GW_OWNER) == dialog) return window;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

/// The chooser's file name field: its name box, or the plain edit of older
/// choosers.
HWND NameField(HWND chooser) {
  constexpr int kNameBox = 0x47C;   // cmb13
  constexpr int kNameEdit = 0x480;  // edt1
  if (const HWND box = GetDlgItem(chooser, kNameBox)) return box;
  return GetDlgItem(chooser, kNameEdit);
}

}  // namespace

// The output's "..." proposes the APT file beside the INC file, and a name
// typed without an extension gets ".apt".
TEST(Win32OptionsDialog, TheOutputChooserProposesTheIncNameWithAptAndAddsApt) {
  TempDir dir;
  const fs::path inc = dir.path() / platform::PathFromUtf8("Fräs teil.INC");
  WriteFile(inc, std::string("x"));
  context::ConversionSettings fields = app::DialogDefaults();
  fields.inputPath = platform::Utf8FromPath(inc);
  std::string proposed = "no chooser";
  const app::DialogOutcome outcome = RunDialog(fields, [&](HWND dialog) {
    PostMessageW(dialog, WM_COMMAND, ControlId("O") + 3, 0);
    const HWND chooser = WaitForChooser(dialog);
    if (chooser == nullptr) return;
    const HWND name = NameField(chooser);
    proposed = Text(name);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"neu"));
    PostMessageW(chooser, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 500 && IsWindow(chooser); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  // The chooser shows the name, in the INC file's folder.
  const std::string apt = platform::Utf8FromPath(dir.path() / platform::PathFromUtf8("Fräs teil.apt"));
  EXPECT_TRUE(proposed == "Fräs teil.apt" || proposed == apt) << proposed;
  ASSERT_EQ(outcome, app::DialogOutcome::Accepted);
  EXPECT_EQ(platform::PathFromUtf8(fields.outputPath), dir / "neu.apt");
}

#ifdef QUORLAN_EXECUTABLE
constexpr const char* kKey = "TALMIRCO\\Quorlan\\Settings";

// Where Linux without a display shows the usage, Windows always has a
// desktop: without both paths the dialog opens, with what was given filled
// in, and Abbruch ends the program having converted and remembered nothing.
TEST(Win32OptionsDialog, WithoutBothPathsTheProgramOpensTheDialogAndAbbruchConvertsNothing) {
  struct Case {
    std::vector<std::string> arguments;
    const char* input;
    const char* output;
  };
  const Case cases[] = {{{}, "", ""}, {{"-I", "part.inc"}, "part.inc", ""}, {{"-O", "part.apt", "-W"}, "", "part.apt"}};
  for (const Case& c : cases) {
    TempDir dir;
    testsupport::ForgetRememberedValues();
    WriteFile(dir / "part.inc", testsupport::ManyMoves(10));
    windriving::StartedProgram program;
    windriving::Start(program, dir, c.arguments, windriving::ConsoleKind::Inherited, false);
    const HWND dialog = WaitForWindow(kCaption, program.process.dwProcessId);
    EXPECT_NE(dialog, nullptr) << c.arguments.size() << " arguments: no dialog";
    if (dialog != nullptr) {
      EXPECT_EQ(ItemText(dialog, ControlId("I")), c.input);
      EXPECT_EQ(ItemText(dialog, ControlId("O")), c.output);
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_EQ(testsupport::NamesIn(dir.path()), std::vector<std::string>{"part.inc"});
    EXPECT_EQ(platform::LoadUserSetting(kKey, "Precision"), std::nullopt) << "nothing converted, nothing remembered";
  }
}

// The program without arguments: the dialog opens with the remembered values
// from the registry, and OK converts with them.
TEST(Win32OptionsDialog, TheProgramOpensWithTheRememberedValuesAndConvertsFromIt) {
  TempDir dir;
  const std::vector<std::uint8_t> inc = testsupport::ManyMoves(2000);
  WriteFile(dir / "part.inc", inc);
  testsupport::ForgetRememberedValues();
  platform::SaveUserSetting(kKey, "Precision", 4);
  platform::SaveUserSetting(kKey, "Vector Precision", 7);
  platform::SaveUserSetting(kKey, "Width", 72);

  windriving::StartedProgram program;
  windriving::Start(program, dir, {}, windriving::ConsoleKind::Inherited, false);
  const HWND dialog = WaitForWindow(kCaption, program.process.dwProcessId);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ItemText(dialog, ControlId("PRECISION")), "4");
  EXPECT_EQ(ItemText(dialog, ControlId("VPRECISION")), "7");
  EXPECT_EQ(ItemText(dialog, ControlId("WIDTH")), "72");
  SetItemText(dialog, ControlId("I"), "part.inc");
  SetItemText(dialog, ControlId("O"), "part.apt");
  if (const fs::path folder = windriving::ScreenshotFolder(); !folder.empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    windriving::SaveScreenshot(dialog, folder / "options-dialog-windows.bmp");
  }
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_EQ(ReadFile(dir / "part.apt"), testsupport::ConvertBytes(inc, "-PRECISION 4 -VPRECISION 7 -WIDTH 72").apt);
  EXPECT_EQ(platform::LoadUserSetting(kKey, "Precision"), 4);
}
#endif

}  // namespace

}  // namespace quorlan
