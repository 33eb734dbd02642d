#include "platform/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/posix/PosixError.h"

namespace quorlan::platform {

InputFile::InputFile(const std::string& path) {
  // Only a regular file can be read to its end; opening a pipe would wait for
  // a writer that never comes, so its kind is looked at before it is opened.
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) throw SystemError("Is a directory");
    if (!S_ISREG(status.st_mode)) throw SystemError("Not a regular file");
  }
  // Non-blocking, so that a file replaced by a pipe in the meantime cannot
  // hold the open; reads of a regular file are not affected by it.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0) detail::ThrowError(errno);
  int problem = 0;
  if (::fstat(descriptor, &status) != 0) problem = errno;
  if (problem != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    if (problem != 0) detail::ThrowError(problem);
    throw SystemError("Not a regular file");
  }
  handle_ = descriptor;
  size_ = static_cast<std::uint64_t>(status.st_size);
  // The file is read from the front to the back.
  ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
}

InputFile::~InputFile() { ::close(static_cast<int>(handle_)); }

std::size_t InputFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) const {
  if (offset >= size_) return 0;
  const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), size_ - offset));
  std::size_t done = 0;
  while (done < want) {
    const ssize_t n =
        ::pread(static_cast<int>(handle_), into.data() + done, want - done, static_cast<off_t>(offset + done));
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;  // the file ends earlier than it did when it was opened
    } else if (errno != EINTR) {
      detail::ThrowError(errno);
    }
  }
  return done;
}

}  // namespace quorlan::platform
