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
#include "platform/UserSettings.h"
#include "platform/win32/Wide.h"
#include "tests/support/TestSupport.h"

namespace quorlan {

namespace {

namespace fs = std::filesystem;
using platform::detail::Utf8;
using platform::detail::Wide;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

const std::wstring kCaption = Wide("APT-CL Ausgabe Optionen");

int ControlId(std::string_view name) {
  const SwitchRow* row = FindSwitch(name);
  return IDC_SWITCH_FIRST + 4 * static_cast<int>(row - Switches().data());
}

/// The first visible window with `caption` (of `process`, when given), waited for.
HWND WaitForWindow(const std::wstring& caption, DWORD process = 0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    for (HWND window = FindWindowW(nullptr, caption.c_str()); window != nullptr;
         window = FindWindowExW(nullptr, window, nullptr, caption.c_str())) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (IsWindowVisible(window) && (process == 0 || owner == process)) return window;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

/// The control's text, also of another process's control: GetWindowText
/// answers only a caption there, not what an edit field holds.
std::string Text(HWND control) {
  const auto length = static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(control, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()))));
  return Utf8(text);
}

std::string ItemText(HWND dialog, int id) { return Text(GetDlgItem(dialog, id)); }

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
void SetItemText(HWND dialog, int id, const std::string& text) {
  SendMessageW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

/// The text of the message box that is open, closed with OK.
std::string AnswerMessageBox() {
  const HWND box = WaitForWindow(L"Quorlan");
  if (box == nullptr) return "no message box";
  std::string text = ItemText(box, 0xFFFF);  // the box's text
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  return text;
}

/// Runs the dialog on this thread while `act` drives it from another.
DialogOutcome RunDialog(context::ConversionSettings& fields, const std::function<void(HWND)>& act) {
  std::thread person([&] {
    const HWND dialog = WaitForWindow(kCaption, GetCurrentProcessId());
    if (dialog == nullptr) return;
    act(dialog);
  });
  const DialogOutcome outcome = RunWin32OptionsDialog(fields);
  person.join();
  return outcome;
}

/// A picture of `window` as a BMP file, for the documentation.
void SaveScreenshot(HWND window, const fs::path& path) {
  RECT frame{};
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
  GdiFlush();
  const DWORD rowBytes = static_cast<DWORD>((width * 3 + 3) & ~3);
  BITMAPFILEHEADER file{0x4D42, 0, 0, 0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
  file.bfSize = file.bfOffBits + rowBytes * static_cast<DWORD>(height);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
  out.write(static_cast<const char*>(bits), static_cast<std::streamsize>(rowBytes) * height);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

TEST(Win32OptionsDialog, ShowsEveryFieldOfTheSwitchTableAndTakesTypedValues) {
  context::ConversionSettings fields = DialogDefaults();
  fields.precision = 5;
  fields.toolInfo = true;
  fields.inputPath = "C:\\Teile\\部品.INC";
  const context::ConversionSettings shown = fields;
  std::vector<std::string> problems;
  const DialogOutcome outcome = RunDialog(fields, [&](HWND dialog) {
    for (const SwitchRow& row : Switches()) {
      if (!row.dialog.Shown()) continue;
      const int id = IDC_SWITCH_FIRST + 4 * static_cast<int>(&row - Switches().data());
      const HWND control = GetDlgItem(dialog, id);
      if (control == nullptr) {
        problems.push_back(std::string(row.name) + ": no control");
        continue;
      }
      const std::string expected = FieldText(row, shown);
      const std::string actual = row.kind == ArgumentKind::kFlag
                                     ? (SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0")
                                     : Text(control);
      if (actual != expected) problems.push_back(std::string(row.name) + ": " + actual + " instead of " + expected);
      if (ItemText(dialog, id + 2) != row.dialog.caption) problems.push_back(std::string(row.name) + ": caption");
      if (!FitsOnOneLine(GetDlgItem(dialog, id + 2))) problems.push_back(std::string(row.name) + ": caption cut");
      if (row.kind == ArgumentKind::kFlag ? !FitsOnOneLine(control, GetSystemMetrics(SM_CXMENUCHECK) + 4)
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
  ASSERT_EQ(outcome, DialogOutcome::kAccepted);
  EXPECT_EQ(fields.feedAngleLimit, 12.5);
  EXPECT_EQ(fields.columnWidth, 80);
  EXPECT_EQ(fields.precision, 5);
  EXPECT_TRUE(fields.worldCoordinates);
  EXPECT_TRUE(fields.toolInfo);
  EXPECT_EQ(fields.inputPath, "C:\\Teile\\部品.INC");
  EXPECT_EQ(fields.outputPath, "C:\\Teile\\部品.APT");
}

TEST(Win32OptionsDialog, ARefusedValueIsNamedInAMessageBoxAndTheDialogStaysOpen) {
  context::ConversionSettings fields = DialogDefaults();
  std::string said;
  const DialogOutcome outcome = RunDialog(fields, [&](HWND dialog) {
    SetItemText(dialog, ControlId("PRECISION"), "17");
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    said = AnswerMessageBox();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (IsWindow(dialog)) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(outcome, DialogOutcome::kCancelled);
  EXPECT_EQ(said,
            "Bitte geben Sie eine ganze Zahl zwischen 1 und 16 ein.\n\n"
            "Feld „Dezimalpräzision“ (-DPrecision): erlaubt sind ganze Zahlen von 1 bis 16.");
}

// "Über Quorlan..." opens the About box over the dialog with the version;
// its OK closes it and the dialog stays.
TEST(Win32OptionsDialog, TheAboutBoxNamesTheVersionAndClosesBackToTheDialog) {
  context::ConversionSettings fields = DialogDefaults();
  std::string text, version;
  bool dialogStayed = false;
  const DialogOutcome outcome = RunDialog(fields, [&](HWND dialog) {
    PostMessageW(dialog, WM_COMMAND, IDC_ABOUT, 0);
    const HWND about = WaitForWindow(Wide("Über Quorlan"), GetCurrentProcessId());
    if (about != nullptr) {
      text = ItemText(about, IDC_ABOUTTEXT);
      version = ItemText(about, IDC_ABOUTVERSION);
      PostMessageW(about, WM_COMMAND, IDOK, 0);
      for (int i = 0; i < 100 && IsWindow(about); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    dialogStayed = IsWindow(dialog) && IsWindowVisible(dialog);
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(outcome, DialogOutcome::kCancelled);
  EXPECT_EQ(text, "ORVANTE INC zu APT Dateikonvertierer");
  EXPECT_EQ(version, std::string("Version ") + kQuorlanVersion);
  EXPECT_TRUE(dialogStayed);
}

#ifdef QUORLAN_EXECUTABLE
constexpr const char* kKey = "TALMIRCO\\Quorlan\\Settings";

/// The real program, started in `dir` as from the Explorer or a console.
PROCESS_INFORMATION StartProgram(const TempDir& dir, const std::vector<std::string>& arguments) {
  std::wstring command = testsupport::WindowsCommandLine(QUORLAN_EXECUTABLE, arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.path().c_str(), &startup,
                      &process))
    ADD_FAILURE() << "cannot start the program: error " << GetLastError();
  return process;
}

/// Waits for the program's end; answers its exit status, or -1.
int ExitStatus(PROCESS_INFORMATION& process) {
  DWORD status = 99;
  if (WaitForSingleObject(process.hProcess, 60'000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &status);
  } else {
    TerminateProcess(process.hProcess, 99);
    ADD_FAILURE() << "the program did not end";
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return static_cast<int>(status);
}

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
    PROCESS_INFORMATION process = StartProgram(dir, c.arguments);
    const HWND dialog = WaitForWindow(kCaption, process.dwProcessId);
    EXPECT_NE(dialog, nullptr) << c.arguments.size() << " arguments: no dialog";
    if (dialog != nullptr) {
      EXPECT_EQ(ItemText(dialog, ControlId("I")), c.input);
      EXPECT_EQ(ItemText(dialog, ControlId("O")), c.output);
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    EXPECT_EQ(ExitStatus(process), 0);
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

  PROCESS_INFORMATION process = StartProgram(dir, {});
  const HWND dialog = WaitForWindow(kCaption, process.dwProcessId);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ItemText(dialog, ControlId("PRECISION")), "4");
  EXPECT_EQ(ItemText(dialog, ControlId("VPRECISION")), "7");
  EXPECT_EQ(ItemText(dialog, ControlId("WIDTH")), "72");
  SetItemText(dialog, ControlId("I"), "part.inc");
  SetItemText(dialog, ControlId("O"), "part.apt");
  if (const char* folder = std::getenv("QUORLAN_SCREENSHOT_DIR")) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    SaveScreenshot(dialog, fs::path(folder) / "options-dialog-windows.bmp");
  }
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(ExitStatus(process), 0);
  EXPECT_EQ(ReadFile(dir / "part.apt"), testsupport::ConvertBytes(inc, "-PRECISION 4 -VPRECISION 7 -WIDTH 72").apt);
  EXPECT_EQ(platform::LoadUserSetting(kKey, "Precision"), 4);
}
#endif

}  // namespace

}  // namespace quorlan
