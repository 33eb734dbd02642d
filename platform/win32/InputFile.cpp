#include "platform/InputFile.h"

#include <windows.h>

#include <algorithm>

#include "platform/SystemError.h"
#include "platform/win32/Wide.h"

namespace quorlan::platform {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

InputFile::InputFile(const std::string& path) {
  const std::wstring wide = detail::Wide(path);
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    throw SystemError("Is a directory");
  // Others may go on writing, renaming or deleting the file while it is read,
  // as on Linux.
  const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) detail::ThrowLastError();
  LARGE_INTEGER size{};
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    ::CloseHandle(file);
    throw SystemError("Not a regular file");
  }
  if (!::GetFileSizeEx(file, &size)) {
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    detail::ThrowError(error);
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  size_ = static_cast<std::uint64_t>(size.QuadPart);
}

InputFile::~InputFile() { ::CloseHandle(AsHandle(handle_)); }

std::size_t InputFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) const {
  if (offset >= size_) return 0;
  const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), size_ - offset));
  std::size_t done = 0;
  while (done < want) {
    // A read at an offset of its own, as pread: the file position is not used.
    OVERLAPPED at{};
    const std::uint64_t position = offset + done;
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(want - done, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(AsHandle(handle_), into.data() + done, chunk, &got, &at)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_HANDLE_EOF) break;
      detail::ThrowError(error);
    }
    if (got == 0) break;  // the file ends earlier than it did when it was opened
    done += got;
  }
  return done;
}

}  // namespace quorlan::platform
