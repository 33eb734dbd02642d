#include "inc/IncFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace inc {
namespace {

[[noreturn]] void ThrowOpenError(const std::string& path, const std::string& reason) {
  throw std::runtime_error("Unable to open INC file \"" + path + "\": " + reason);
}

}  // namespace

IncFile::IncFile(const std::string& path) {
  // Only a regular file can be an INC file; opening a pipe would wait for a
  // writer that never comes.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (std::filesystem::is_directory(status)) ThrowOpenError(path, "Is a directory");
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    ThrowOpenError(path, "Not a regular file");
  // Open with a plain stream so the message carries the system's reason
  // (missing file, no permission) rather than the mapping library's wording.
  std::ifstream probe(path, std::ios::binary);
  if (!probe) ThrowOpenError(path, std::strerror(errno));
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) ThrowOpenError(path, ec.message());
  if (size == 0) return;  // an empty file cannot be mapped; it has no bytes anyway
  try {
    mapping_.open(path);
  } catch (const std::exception& e) {
    ThrowOpenError(path, e.what());
  }
  if (!mapping_.is_open()) ThrowOpenError(path, "cannot be mapped");
  bytes_ = Bytes(reinterpret_cast<const std::uint8_t*>(mapping_.data()), mapping_.size());
}

}  // namespace inc
