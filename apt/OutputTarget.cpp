#include "apt/OutputTarget.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorlan {

std::string WriteFailure(const std::string& path, const std::string& reason) {
  return "Unable to write APT file \"" + path + "\": " + reason;
}

void StreamTarget::Write(const char* data, std::size_t size) {
  stream_.write(data, static_cast<std::streamsize>(size));
  if (!stream_) throw OutputError("Unable to write APT stream");
}

void StreamTarget::Flush() {
  stream_.flush();
  if (!stream_) throw OutputError("Unable to write APT stream");
}

void DescriptorTarget::Write(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw OutputError(WriteFailure(path_, std::strerror(errno)));
    }
    // A write that takes nothing would never finish; report it as the disk
    // being full, which is when it happens.
    if (written == 0) throw OutputError(WriteFailure(path_, std::strerror(ENOSPC)));
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

}  // namespace quorlan
