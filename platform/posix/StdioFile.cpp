#include "platform/StdioFile.h"

namespace quorlan::platform {

std::FILE* OpenStdioFile(const std::string& utf8Path, const char* mode) { return std::fopen(utf8Path.c_str(), mode); }

}  // namespace quorlan::platform
