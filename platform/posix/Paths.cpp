#include "platform/Paths.h"

namespace quorlan::platform {

// Linux paths are bytes; the program's UTF-8 is taken as it is.
std::filesystem::path PathFromUtf8(std::string_view utf8) { return std::filesystem::path(utf8); }
std::string Utf8FromPath(const std::filesystem::path& path) { return path.string(); }

bool NamesSomethingOtherThanAFile(const std::string& utf8) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(utf8, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

}  // namespace quorlan::platform
