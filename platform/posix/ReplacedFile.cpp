#include "platform/ReplacedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/TemporaryRegistry.h"
#include "platform/posix/PosixError.h"

namespace quorlan::platform {
namespace {

/// The permissions a new file gets: 0666 less the process's umask, read
/// without changing it (changing it would race with other threads).
mode_t NewFileMode() {
  static const mode_t mode = [] {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
      if (key == "Umask:") {
        unsigned mask = 022;
        status >> std::oct >> mask;
        return static_cast<mode_t>(0666 & ~mask);
      }
      status.ignore(1 << 16, '\n');
    }
    return static_cast<mode_t>(0644);
  }();
  return mode;
}

/// The file a path names: a symbolic link is followed, so the file it points
/// at is replaced and the link stays.
std::string TargetOf(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_symlink(path, ec)) {
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    if (!ec) return resolved.string();
  }
  return path;
}

int OpenInPlace(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
}

}  // namespace

ReplacedFile::ReplacedFile(const std::string& path) : target_(TargetOf(path)), handle_(-1) {
  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  int descriptor = -1;
  if (exists && !S_ISREG(existing.st_mode)) {
    descriptor = OpenInPlace(path);
  } else {
    const std::filesystem::path target(target_);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".quorlan-XXXXXX")).string();
    descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor >= 0) {
      temporary_ = pattern;
      registration_ = detail::RegisterTemporary(temporary_);
      ::fchmod(descriptor, exists ? (existing.st_mode & 07777) : NewFileMode());
    } else if (exists) {
      // A folder we may not write in, holding a file we may: write it in place.
      descriptor = OpenInPlace(path);
    }
  }
  if (descriptor < 0) detail::ThrowError(errno);
  handle_ = descriptor;
}

ReplacedFile::~ReplacedFile() {
  if (!committed_) Discard();
}

void ReplacedFile::Discard() noexcept {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  if (registration_ >= 0) detail::UnregisterTemporary(registration_);
  registration_ = -1;
}

void ReplacedFile::Write(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(static_cast<int>(handle_), data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      detail::ThrowError(errno);
    }
    // A write that takes nothing would never finish; report it as the disk
    // being full, which is when it happens.
    if (written == 0) detail::ThrowError(ENOSPC);
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

void ReplacedFile::Commit() {
  const int descriptor = static_cast<int>(handle_);
  handle_ = -1;
  if (::close(descriptor) != 0) detail::ThrowError(errno);
  if (!temporary_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0) detail::ThrowError(errno);
  committed_ = true;
  if (registration_ >= 0) detail::UnregisterTemporary(registration_);
  registration_ = -1;
}

}  // namespace quorlan::platform
