#include "apt/AptOutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace quorlan {
namespace {

constexpr const char* kOpenFailure = "Unable to open apt stream";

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

int OpenDirectly(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
}

}  // namespace

AptOutputFile::AptOutputFile(const std::string& path, int columnWidth) : path_(path), target_(TargetOf(path)) {
  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    descriptor_ = OpenDirectly(path_);
  } else {
    const std::filesystem::path target(target_);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".quorlan-XXXXXX")).string();
    descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor_ >= 0) {
      temporary_ = pattern;
      registration_.emplace(temporary_);
      ::fchmod(descriptor_, exists ? (existing.st_mode & 07777) : NewFileMode());
    } else if (exists) {
      // A folder we may not write in, holding a file we may: write it in place.
      descriptor_ = OpenDirectly(path_);
    }
  }
  if (descriptor_ < 0) throw std::runtime_error(kOpenFailure);
  output_.emplace(descriptor_, path_);
  stream_ = std::make_unique<AptStreamOut>(*output_, columnWidth);
}

AptOutputFile::~AptOutputFile() {
  if (committed_) return;
  stream_.reset();  // writes what it can; there is nowhere to report a failure now
  Close();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void AptOutputFile::Close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

void AptOutputFile::Commit() {
  stream_->Flush();
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0) throw OutputError(WriteFailure(path_, std::strerror(errno)));
  if (!temporary_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0)
    throw OutputError(WriteFailure(path_, std::strerror(errno)));
  committed_ = true;
  registration_.reset();
}

}  // namespace quorlan
