#include "inc/IncFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace inc {
namespace {

[[noreturn]] void ThrowOpenError(const std::string& path, const std::string& reason) {
  throw std::runtime_error("Unable to open INC file \"" + path + "\": " + reason);
}

}  // namespace

IncFile::IncFile(const std::string& path) : path_(path) {
  // Only a regular file can be an INC file; opening a pipe would wait for a
  // writer that never comes, so its kind is looked at before it is opened.
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) ThrowOpenError(path, "Is a directory");
    if (!S_ISREG(status.st_mode)) ThrowOpenError(path, "Not a regular file");
  }
  // Non-blocking, so that a file replaced by a pipe in the meantime cannot
  // hold the open; reads of a regular file are not affected by it.
  descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor_ < 0) ThrowOpenError(path, std::strerror(errno));
  std::string problem;
  if (::fstat(descriptor_, &status) != 0)
    problem = std::strerror(errno);
  else if (!S_ISREG(status.st_mode))
    problem = "Not a regular file";
  if (!problem.empty()) {
    ::close(descriptor_);
    ThrowOpenError(path, problem);
  }
  size_ = static_cast<std::uint64_t>(status.st_size);
  // The file is read from the front to the back.
  ::posix_fadvise(descriptor_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

IncFile::~IncFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::size_t IncFile::ReadAt(std::uint64_t offset, MutableBytes into) const {
  if (offset >= size_) return 0;
  std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), size_ - offset));
  std::size_t done = 0;
  while (done < want) {
    const ssize_t n = ::pread(descriptor_, into.data() + done, want - done, static_cast<off_t>(offset + done));
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;  // the file ends earlier than it did when it was opened
    } else if (errno != EINTR) {
      throw std::runtime_error("Unable to read INC file \"" + path_ + "\": " + std::strerror(errno));
    }
  }
  return done;
}

}  // namespace inc
