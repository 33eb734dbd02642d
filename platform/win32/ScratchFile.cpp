/*
 * Keeps overflow bytes in an unnamed-to-others file in the temp folder that lives exactly as long
 * as its handle. The constructor creates the file and keeps the handle in handle_; the destructor
 * closes it, and that close also deletes the file. Writes and reads carry their own offsets, so
 * neither depends on where the last one ended. Truncate empties the file but keeps it open for
 * further writes.
 */
#include "platform/ScratchFile.h"

#include <windows.h>

#include <atomic>
#include <string>

#include "platform/win32/Wide.h"

namespace quorlan::platform {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Splits a 64-bit offset into the two halves ReadFile and WriteFile take: 0x100000005 becomes
// Offset 5 and OffsetHigh 1.
OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

// Deleted on close: the system removes it when the last handle goes, also
// when the process is ended from outside.
HANDLE OpenDeletedOnClose() {
  wchar_t folder[MAX_PATH + 1];
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) detail::ThrowLastError();
  static std::atomic<unsigned> counter{0};
  for (;;) {
    // The process id keeps concurrent programs apart and the atomic counter keeps threads apart. A
    // name left over from elsewhere makes CREATE_NEW fail with ERROR_FILE_EXISTS, and the next
    // round tries the next number.
    const std::wstring name = std::wstring(folder) + L"quorlan-held-" + std::to_wstring(::GetCurrentProcessId()) +
                              L"-" + std::to_wstring(counter++) + L".tmp";
    // Share mode 0: nobody else can open the file while this handle is open.
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    if (::GetLastError() != ERROR_FILE_EXISTS) detail::ThrowLastError();
  }
}

}  // namespace

ScratchFile::ScratchFile() : handle_(reinterpret_cast<std::intptr_t>(OpenDeletedOnClose())) {}

ScratchFile::~ScratchFile() { ::CloseHandle(AsHandle(handle_)); }

void ScratchFile::WriteAt(std::uint64_t offset, const char* data, std::size_t size) {
  while (size > 0) {
    OVERLAPPED at = At(offset);
    // WriteFile counts in a DWORD, so a larger size goes out in pieces of at most 1 GiB.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(AsHandle(handle_), data, chunk, &written, &at)) detail::ThrowLastError();
    // Without this a write that takes nothing would loop forever.
    if (written == 0) detail::ThrowError(ERROR_DISK_FULL);
    offset += written;
    data += written;
    size -= written;
  }
}

// Makes one read of at most 1 GiB, so the answer can be less than size; 0 means that offset is at
// or past the end.
std::size_t ScratchFile::ReadAt(std::uint64_t offset, char* data, std::size_t size) const {
  OVERLAPPED at = At(offset);
  DWORD got = 0;
  const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
  if (!::ReadFile(AsHandle(handle_), data, chunk, &got, &at)) {
    if (::GetLastError() == ERROR_HANDLE_EOF) return 0;
    detail::ThrowLastError();
  }
  return got;
}

void ScratchFile::Truncate() {
  LARGE_INTEGER start{};
  // SetEndOfFile cuts at the file position, which reads and writes on this handle move, so it goes
  // back to the start first.
  if (!::SetFilePointerEx(AsHandle(handle_), start, nullptr, FILE_BEGIN) || !::SetEndOfFile(AsHandle(handle_)))
    detail::ThrowLastError();
}

}  // namespace quorlan::platform
