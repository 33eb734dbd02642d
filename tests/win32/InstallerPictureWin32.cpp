// The installer's page for the README, taken from the real window (under
// wine and Xvfb): run by scripts/run-windows-tests.sh with
// QUORLAN_SCREENSHOTS set, which names the installer in QUORLAN_INSTALLER;
// skipped otherwise.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/win32/Wide.h"
#include "tests/support/StartProcessWin32.h"
#include "tests/win32/WindowDriving.h"

namespace quorlan {

namespace {

/// The first visible top-level window of `process`, waited for.
HWND WaitForWindowOf(DWORD process) {
  for (int i = 0; i < 3000; ++i) {
    for (const HWND window : windriving::VisibleTopLevelWindows()) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner == process) return window;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

TEST(DocumentationPictures, TheInstallersChoiceOfUsers) {
  const char* installer = std::getenv("QUORLAN_INSTALLER");
  const std::filesystem::path folder = windriving::ScreenshotFolder();
  if (installer == nullptr || folder.empty()) GTEST_SKIP() << "no installer to take a picture of";
  std::wstring command = L"\"" + platform::detail::Wide(installer) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(quorlan::testsupport::StartProcess(nullptr, command.data(), FALSE, 0, nullptr, &startup, &process))
      << GetLastError();
  const HWND window = WaitForWindowOf(process.dwProcessId);
  EXPECT_NE(window, nullptr);
  if (window != nullptr) {
    // From the welcome page to the choice between this user and all users.
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    windriving::SaveScreenshot(window, folder / "installer-windows.bmp");
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

}  // namespace

}  // namespace quorlan
