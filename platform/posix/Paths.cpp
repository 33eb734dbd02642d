#include "platform/Paths.h"

namespace platform {

// Linux paths are bytes; the program's UTF-8 is taken as it is.
std::filesystem::path PathFromUtf8(std::string_view utf8) { return std::filesystem::path(utf8); }
std::string Utf8FromPath(const std::filesystem::path& path) { return path.string(); }

}  // namespace platform
