#include "platform/ReplacedFile.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/SystemError.h"
#include "platform/TemporaryRegistry.h"
#include "platform/win32/Wide.h"

namespace platform {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
std::intptr_t AsInteger(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

// Another program that holds the old file open without letting it be
// deleted blocks the replacement; most let go within moments (a viewer that
// reloads, a copy in progress). Beyond this the run fails and the old file stays.
constexpr auto kReplacePatience = std::chrono::seconds(5);

struct Existing {
  bool exists = false;
  bool folder = false;
  bool regular = true;  // a disk file, not a device (NUL, CON, COM1) or a pipe
};

Existing Look(const std::wstring& path) {
  // No access asked for: the probe is refused by no other program's sharing.
  const HANDLE probe = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  Existing found;
  if (probe == INVALID_HANDLE_VALUE) return found;
  found.exists = true;
  found.regular = ::GetFileType(probe) == FILE_TYPE_DISK;
  BY_HANDLE_FILE_INFORMATION information{};
  if (found.regular && ::GetFileInformationByHandle(probe, &information))
    found.folder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  ::CloseHandle(probe);
  return found;
}

HANDLE OpenInPlace(const std::wstring& path, DWORD disposition) {
  return ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

/// A new file beside `target`, ".<name>.quorlan-<6 hex digits>" as on Linux.
/// Shared for deletion, so the interrupt clean-up can remove it while open.
HANDLE CreateTemporary(const std::filesystem::path& target, std::wstring& name) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : L".";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    wchar_t suffix[8];
    ::swprintf(suffix, 8, L"%06x", random() & 0xFFFFFF);
    name = (folder / (L"." + target.filename().native() + L".quorlan-" + suffix)).native();
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

/// Moves `from` over `to`, waiting a while for a program that holds `to`.
bool MoveIntoPlace(const std::wstring& from, const std::wstring& to) {
  const auto deadline = std::chrono::steady_clock::now() + kReplacePatience;
  auto pause = std::chrono::milliseconds(10);
  for (;;) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    const DWORD error = ::GetLastError();
    if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED && error != ERROR_LOCK_VIOLATION) ||
        std::chrono::steady_clock::now() >= deadline) {
      ::SetLastError(error);
      return false;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(200));
  }
}

}  // namespace

ReplacedFile::ReplacedFile(const std::string& path) : target_(path), handle_(AsInteger(INVALID_HANDLE_VALUE)) {
  const std::wstring target = detail::Wide(target_);
  const Existing existing = Look(target);
  if (existing.folder) detail::ThrowError(ERROR_DIRECTORY);
  HANDLE file = INVALID_HANDLE_VALUE;
  if (existing.exists && !existing.regular) {
    file = OpenInPlace(target, OPEN_EXISTING);
  } else {
    std::wstring temporary;
    file = CreateTemporary(std::filesystem::path(target), temporary);
    if (file != INVALID_HANDLE_VALUE) {
      temporary_ = detail::Utf8(temporary);
      registration_ = detail::RegisterTemporary(temporary_);
    } else if (existing.exists) {
      // A folder we may not write in, holding a file we may: write it in place.
      file = OpenInPlace(target, TRUNCATE_EXISTING);
    }
  }
  if (file == INVALID_HANDLE_VALUE) detail::ThrowLastError();
  handle_ = AsInteger(file);
}

ReplacedFile::~ReplacedFile() {
  if (!committed_) Discard();
}

void ReplacedFile::Discard() noexcept {
  if (AsHandle(handle_) != INVALID_HANDLE_VALUE) ::CloseHandle(AsHandle(handle_));
  handle_ = AsInteger(INVALID_HANDLE_VALUE);
  if (!temporary_.empty()) ::DeleteFileW(detail::Wide(temporary_).c_str());
  if (registration_ >= 0) detail::UnregisterTemporary(registration_);
  registration_ = -1;
}

void ReplacedFile::Write(const char* data, std::size_t size) {
  while (size > 0) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(AsHandle(handle_), data, chunk, &written, nullptr)) detail::ThrowLastError();
    // A write that takes nothing would never finish: the disk is full.
    if (written == 0) detail::ThrowError(ERROR_DISK_FULL);
    data += written;
    size -= written;
  }
}

void ReplacedFile::Commit() {
  const HANDLE file = AsHandle(handle_);
  handle_ = AsInteger(INVALID_HANDLE_VALUE);
  if (!::CloseHandle(file)) detail::ThrowLastError();
  if (!temporary_.empty() && !MoveIntoPlace(detail::Wide(temporary_), detail::Wide(target_))) detail::ThrowLastError();
  committed_ = true;
  if (registration_ >= 0) detail::UnregisterTemporary(registration_);
  registration_ = -1;
}

}  // namespace platform
