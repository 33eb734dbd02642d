#include "platform/win32/FileProbe.h"

#include <windows.h>

namespace quorlan::platform::detail {
namespace {

/// A named pipe (\\.\pipe\name, \\server\pipe\name): opening one, even to
/// look at it, takes the instance the reader waits on.
bool IsPipe(const std::wstring& path) {
  auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
  if (path.size() < 2 || !separator(path[0]) || !separator(path[1])) return false;
  const std::size_t server = path.find_first_of(L"\\/", 2);
  if (server == std::wstring::npos) return false;
  const std::size_t end = path.find_first_of(L"\\/", server + 1);
  if (end == std::wstring::npos || end - server - 1 != 4) return false;
  return ::CompareStringOrdinal(path.c_str() + server + 1, 4, L"pipe", 4, TRUE) == CSTR_EQUAL;
}

}  // namespace

Existing Look(const std::wstring& path) {
  Existing found;
  if (IsPipe(path)) {
    found.exists = true;
    found.regular = false;
    return found;
  }
  // No access asked for: the probe is refused by no other program's sharing.
  const HANDLE probe = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return found;
  found.exists = true;
  found.regular = ::GetFileType(probe) == FILE_TYPE_DISK;
  BY_HANDLE_FILE_INFORMATION information{};
  if (found.regular && ::GetFileInformationByHandle(probe, &information))
    found.folder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  ::CloseHandle(probe);
  return found;
}

}  // namespace quorlan::platform::detail
