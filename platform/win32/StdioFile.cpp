/*
 * Opens a C stream through _wfopen, so a UTF-8 name need not fit the ANSI code page.
 */
#include "platform/StdioFile.h"

#include <cstdio>

#include "platform/win32/Wide.h"

namespace quorlan::platform {

StdioFile OpenStdioFile(const std::string& utf8Path, const char* mode) {
  return StdioFile(::_wfopen(detail::Wide(utf8Path).c_str(), detail::Wide(mode).c_str()));
}

}  // namespace quorlan::platform
