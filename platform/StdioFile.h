#pragma once
// A C stream opened by a UTF-8 name. fopen takes its name in the ANSI code
// page on Windows, where a name like 部品.apt has no spelling.

#include <cstdio>
#include <memory>
#include <string>

namespace quorlan::platform {

struct StdioFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
/// An open C stream, closed when it goes.
using StdioFile = std::unique_ptr<std::FILE, StdioFileCloser>;

/// As fopen with `mode` ("rb", "wb"): empty with errno set when it fails.
StdioFile OpenStdioFile(const std::string& utf8Path, const char* mode);

}  // namespace quorlan::platform
