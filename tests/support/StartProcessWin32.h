#pragma once
// CreateProcessW for the tests, tried again when wine answers its internal
// error: under load, right after its services start, wine now and then fails
// a start with ERROR_INTERNAL_ERROR (1359), which Windows does not give for
// a program that can be started. Every other failure is answered at once.

#include <windows.h>

#include <chrono>
#include <thread>

namespace quorlan::testsupport {

inline BOOL StartProcess(LPCWSTR application, LPWSTR commandLine, BOOL inheritHandles, DWORD flags,
                         LPCWSTR currentDirectory, STARTUPINFOW* startup, PROCESS_INFORMATION* process) {
  constexpr int kTries = 5;
  for (int attempt = 1;; ++attempt) {
    if (::CreateProcessW(application, commandLine, nullptr, nullptr, inheritHandles, flags, nullptr, currentDirectory,
                         startup, process))
      return TRUE;
    if (::GetLastError() != ERROR_INTERNAL_ERROR || attempt == kTries) return FALSE;
    std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
  }
}

}  // namespace quorlan::testsupport
