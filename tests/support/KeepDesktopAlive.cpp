// Holds a hidden window for as long as it runs, so that wine's desktop
// process stays up while the Windows tests run: it goes a few seconds after
// the last window of any program has gone, and until it is started again
// every console program that a test starts without a console costs between
// half a second and a second. scripts/run-windows-tests.sh starts it before
// the tests; stopping the wine server ends it.

#include <windows.h>

int main() {
  const HWND window = CreateWindowExW(0, L"STATIC", L"quorlan tests: keeps the desktop", 0, 0, 0, 1, 1, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) return 1;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
