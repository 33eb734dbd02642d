#include "platform/ReplacedFile.h"

#include <windows.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "platform/SystemError.h"
#include "platform/TemporaryRegistry.h"
#include "platform/win32/FileProbe.h"
#include "platform/win32/Wide.h"

namespace quorlan::platform {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
std::intptr_t AsInteger(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

// Another program that holds the old file open without letting it be
// deleted blocks the replacement; most let go within moments (a viewer that
// reloads, a copy in progress). Beyond this the run fails and the old file stays.
constexpr auto kReplacePatience = std::chrono::seconds(5);

HANDLE OpenInPlace(const std::wstring& path, DWORD disposition) {
  return ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

/// A new file beside `target`, ".<name>.quorlan-<6 hex digits>" as on Linux.
/// Shared for deletion, so the interrupt clean-up can remove it while open;
/// opened for deletion too, so that it can be renamed through its handle.
HANDLE CreateTemporary(const std::filesystem::path& target, std::wstring& name) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : L".";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    wchar_t suffix[8];
    ::swprintf(suffix, 8, L"%06x", random() & 0xFFFFFF);
    name = (folder / (L"." + target.filename().native() + L".quorlan-" + suffix)).native();
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// FILE_INFO_BY_HANDLE_CLASS and FILE_RENAME_INFO's flags of Windows 10
// 1809, which mingw-w64's headers give only for a newer _WIN32_WINNT.
constexpr auto kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
constexpr DWORD kRenameReplaceIfExists = 0x1;
constexpr DWORD kRenamePosixSemantics = 0x2;

/// Renames the open temporary file `file` to `name` in its own folder the
/// way rename(2) does: a reader that holds the old file open, allowing it to
/// be deleted, keeps reading the old bytes while the name takes the new
/// file. Only NTFS on Windows 10 1809 and later can; elsewhere this fails.
bool RenameAsPosixDoes(HANDLE file, const std::wstring& name) {
  const std::size_t nameBytes = name.size() * sizeof(wchar_t);
  std::vector<unsigned char> buffer(offsetof(FILE_RENAME_INFO, FileName) + nameBytes + sizeof(wchar_t));
  auto* information = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  // The flags share their place with ReplaceIfExists, at the start.
  const DWORD flags = kRenameReplaceIfExists | kRenamePosixSemantics;
  std::memcpy(buffer.data(), &flags, sizeof flags);
  information->RootDirectory = nullptr;
  information->FileNameLength = static_cast<DWORD>(nameBytes);
  std::memcpy(information->FileName, name.data(), nameBytes);
  return ::SetFileInformationByHandle(file, kFileRenameInfoEx, information, static_cast<DWORD>(buffer.size()));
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
  const detail::Existing existing = detail::Look(target);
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
  const bool renamed =
      !temporary_.empty() && RenameAsPosixDoes(file, std::filesystem::path(detail::Wide(target_)).filename().native());
  handle_ = AsInteger(INVALID_HANDLE_VALUE);
  if (!::CloseHandle(file)) detail::ThrowLastError();
  if (!temporary_.empty() && !renamed && !MoveIntoPlace(detail::Wide(temporary_), detail::Wide(target_)))
    detail::ThrowLastError();
  committed_ = true;
  if (registration_ >= 0) detail::UnregisterTemporary(registration_);
  registration_ = -1;
}

}  // namespace quorlan::platform
