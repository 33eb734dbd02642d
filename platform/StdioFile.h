#pragma once
// A C stream opened by a UTF-8 name. fopen takes its name in the ANSI code
// page on Windows, where a name like 部品.apt has no spelling.

#include <cstdio>
#include <string>

namespace quorlan::platform {

/// As fopen with `mode` ("rb", "wb"): null with errno set when it fails.
std::FILE* OpenStdioFile(const std::string& utf8Path, const char* mode);

}  // namespace quorlan::platform
