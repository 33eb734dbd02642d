/*
 * Drives windows from outside, through window messages and handles, so the same helpers serve a
 * dialog on another thread of the test and one in a started program. A test usually starts the
 * program, waits for its window by caption and process, reads or fills the controls, posts a
 * button's command and then collects the exit code. Waiting is done by polling with a time limit,
 * and a timeout comes back as a null window or a failure value for the test to check. The process
 * handles stay with the started program's object until it is waited for or destroyed.
 */
#include "tests/win32/WindowDriving.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/win32/Wide.h"
#include "tests/support/StartProcessWin32.h"

namespace quorlan {

namespace windriving {

using platform::detail::Utf8;
using platform::detail::Wide;

// Goes through all windows with the caption, not just the first, since another process may show
// the same one. Process 0 accepts any owner; after 60 seconds the result is null.
HWND WaitForWindow(const std::wstring& caption, DWORD process) {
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

// Sends the messages itself because GetWindowText does not read a control's text in another
// process. The buffer has one place more for the terminator, which the returned length leaves out:
// "80" needs 3 places and is cut back to 2.
std::string Text(HWND control) {
  const auto length = static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(control, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()))));
  return Utf8(text);
}

std::string ItemText(HWND dialog, int id) { return Text(GetDlgItem(dialog, id)); }

// The message must be sent, not posted: the converted string lives only until this statement ends.
void SetItemText(HWND dialog, int id, const std::string& text) {
  SendMessageW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

// Reads the text before pressing the button, as the box is gone afterwards. The press is only
// posted, so the box may still be open on return.
std::string AnswerMessageBox(DWORD process, int button) {
  const HWND box = WaitForWindow(L"Quorlan", process);
  if (box == nullptr) return "no message box";
  std::string text = ItemText(box, 0xFFFF);  // the box's text
  PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
  return text;
}

std::vector<HWND> VisibleTopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(
      [](HWND window, LPARAM found) -> BOOL {
        if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool IsConsoleWindow(HWND window) {
  wchar_t name[64] = L"";
  GetClassNameW(window, name, 64);
  return std::wstring(name) == L"ConsoleWindowClass" || std::wstring(name) == L"WineConsoleClass";
}

// GetFocus sees only the calling thread's windows; this asks the thread that owns the window, in
// whichever process.
HWND FocusIn(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

// Returns the exit code and closes the handles, so a second call gives -1. A program still running
// after 60 seconds is ended, fails the test and gives -1 too.
int StartedProgram::Wait() {
  if (process.hProcess == nullptr) return -1;
  DWORD status = 99;
  if (WaitForSingleObject(process.hProcess, 60'000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &status);
  } else {
    TerminateProcess(process.hProcess, 99);
    WaitForSingleObject(process.hProcess, INFINITE);
    ADD_FAILURE() << "the program did not end";
    status = static_cast<DWORD>(-1);
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  // Cleared so that the destructor does not touch the closed handles.
  process = {};
  return static_cast<int>(status);
}

// Ends a program left running when an ASSERT leaves the test early. Declare the object after its
// TempDir, so that it is destroyed first.
StartedProgram::~StartedProgram() {
  if (process.hProcess == nullptr) return;
  TerminateProcess(process.hProcess, 99);
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

void Start(StartedProgram& program, const testsupport::TempDir& dir, const std::vector<std::string>& arguments,
           ConsoleKind console, bool redirect) {
  std::wstring command = testsupport::WindowsCommandLine(QUORLAN_EXECUTABLE, arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Without inheritable handles the program could not write to the two files.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE files[2] = {nullptr, nullptr};
  if (redirect) {
    const wchar_t* names[2] = {L"stdout.txt", L"stderr.txt"};
    for (int i = 0; i < 2; ++i)
      files[i] = CreateFileW((dir.path() / names[i]).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                             &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = files[0];
    startup.hStdError = files[1];
  }
  // A console of its own, shown, is what the Explorer's start gives a
  // console program.
  const DWORD flags = console == ConsoleKind::None       ? CREATE_NEW_CONSOLE
                      : console == ConsoleKind::Detached ? DETACHED_PROCESS
                                                         : 0;
  if (!testsupport::StartProcess(nullptr, command.data(), redirect, flags, dir.path().c_str(), &startup,
                                 &program.process))
    ADD_FAILURE() << "cannot start the program: error " << GetLastError();
  // The program has its own inherited handles; these are only the test's.
  for (HANDLE file : files)
    if (file != nullptr) CloseHandle(file);
}

// Copies from the screen, so whatever covers the window is in the picture too.
void SaveScreenshot(HWND window, const std::filesystem::path& path) {
  RECT frame{};
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  // A positive height means rows from the bottom up, the order of a BMP file, so the bits can be
  // written as they are.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
  // GDI may still hold the copy back; the bits are read directly below.
  GdiFlush();
  // Rows are padded to four bytes: 5 pixels take 15 bytes, stored as 16.
  const DWORD rowBytes = static_cast<DWORD>((width * 3 + 3) & ~3);
  BITMAPFILEHEADER file{0x4D42, 0, 0, 0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
  file.bfSize = file.bfOffBits + rowBytes * static_cast<DWORD>(height);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
  out.write(static_cast<const char*>(bits), static_cast<std::streamsize>(rowBytes) * height);
  // A bitmap must be out of its device context before it is deleted.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

// An empty path means that no pictures are wanted.
std::filesystem::path ScreenshotFolder() {
  const char* folder = std::getenv("QUORLAN_SCREENSHOT_DIR");
  return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path();
}

}  // namespace windriving

}  // namespace quorlan
