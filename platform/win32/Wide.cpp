/*
 * Converts text between UTF-8 and UTF-16 and turns Win32 error codes into SystemError exceptions
 * with the system's own message. Both conversions call the system twice, first to measure and then
 * to fill.
 */
#include "platform/win32/Wide.h"

#include <windows.h>

#include "platform/SystemError.h"

namespace quorlan::platform::detail {

std::wstring Wide(std::string_view utf8) {
  // The system call rejects a length of 0, so empty text is answered here.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // With an explicit size no terminating zero is counted. Flags 0 let malformed bytes through as
  // replacement characters instead of failing.
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::string ErrorText(unsigned long error) {
  wchar_t* text = nullptr;
  // The system allocates the buffer, which LocalFree below releases. Inserts stay as they are,
  // since no arguments for them are passed.
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
      MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = length > 0 ? std::wstring(text, length) : L"Error " + std::to_wstring(error);
  if (text != nullptr) ::LocalFree(text);
  // "Access is denied.\r\n" becomes "Access is denied".
  while (!message.empty() &&
         (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ' || message.back() == L'.'))
    message.pop_back();
  return Utf8(message);
}

void ThrowError(unsigned long error) { throw SystemError(ErrorText(error)); }

// Call it straight after the failed call: another Win32 call in between may change the code.
void ThrowLastError() { ThrowError(::GetLastError()); }

}  // namespace quorlan::platform::detail
