#include "tools/preview/IncMapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace preview {
namespace {

[[noreturn]] void ThrowSystemError(const std::string& path) {
  throw std::runtime_error("Unable to open INC file \"" + path + "\": " + std::strerror(errno));
}

}  // namespace

IncMapping::IncMapping(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowSystemError(path);
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    ThrowSystemError(path);
  }
  size_ = static_cast<std::size_t>(status.st_size);
  if (size_ > 0) {
    base_ = ::mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
    if (base_ == MAP_FAILED) {
      const int error = errno;
      ::close(fd);
      base_ = nullptr;
      errno = error;
      ThrowSystemError(path);
    }
    // The conversion reads front to back: read ahead, and drop pages behind early.
    ::madvise(base_, size_, MADV_SEQUENTIAL);
  }
  ::close(fd);  // the mapping keeps the file open
}

IncMapping::~IncMapping() {
  if (base_ != nullptr) ::munmap(base_, size_);
}

void IncMapping::PassedTo(std::uint64_t position) {
  if (position < nextRelease_ || base_ == nullptr) return;
  nextRelease_ = position + kReleaseStep;
  const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  // Only pages of the file are dropped, never written ones: a later read maps
  // the same bytes again.
  const std::uint64_t until = (position - kKeepBehind) / page * page;
  if (until > released_) {
    ::madvise(static_cast<char*>(base_) + released_, until - released_, MADV_DONTNEED);
    released_ = until;
  }
  const std::uint64_t ahead = (position + kKeepAhead + page - 1) / page * page;
  if (ahead < size_) ::madvise(static_cast<char*>(base_) + ahead, size_ - ahead, MADV_DONTNEED);
}

}  // namespace preview
