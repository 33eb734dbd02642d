#include "apt/OutputTarget.h"

namespace quorlan::apt {

std::string UnableToWrite(const std::string& path, const std::string& reason) {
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

}  // namespace quorlan::apt
