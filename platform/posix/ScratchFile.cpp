#include "platform/ScratchFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/posix/PosixError.h"

namespace quorlan::platform {
namespace {

int OpenUnnamedFile() {
  const char* folder = std::getenv("TMPDIR");
  if (folder == nullptr || *folder == '\0') folder = "/tmp";
  // O_TMPFILE takes a folder, not a file name, and makes a file that has no entry in it.
  const int file = ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (file >= 0) return file;
  // A file system without unnamed files: a named one, gone at once.
  std::string pattern = std::string(folder) + "/quorlan-held-XXXXXX";
  const int named = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (named >= 0) ::unlink(pattern.c_str());
  return named;
}

}  // namespace

ScratchFile::ScratchFile() : handle_(OpenUnnamedFile()) {
  if (handle_ < 0) detail::ThrowError(errno);
}

ScratchFile::~ScratchFile() { ::close(static_cast<int>(handle_)); }

void ScratchFile::WriteAt(std::uint64_t offset, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::pwrite(static_cast<int>(handle_), data, size, static_cast<off_t>(offset));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) detail::ThrowError(errno);
    if (written == 0) detail::ThrowError(ENOSPC);
    // After a short write all three move together: 100 bytes at offset 0 with 60 taken leaves 40
    // to write at offset 60.
    offset += static_cast<std::uint64_t>(written);
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

std::size_t ScratchFile::ReadAt(std::uint64_t offset, char* data, std::size_t size) const {
  for (;;) {
    const ssize_t got = ::pread(static_cast<int>(handle_), data, size, static_cast<off_t>(offset));
    // The count may be below size, since only an interrupted call is repeated; a caller needing
    // more reads on from offset plus count.
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) detail::ThrowError(errno);
  }
}

void ScratchFile::Truncate() {
  if (::ftruncate(static_cast<int>(handle_), 0) != 0) detail::ThrowError(errno);
}

}  // namespace quorlan::platform
