#include "platform/Paths.h"

#include "platform/win32/FileProbe.h"
#include "platform/win32/Wide.h"

namespace quorlan::platform {

// A wide path object, so the standard library never takes the ANSI code page.
std::filesystem::path PathFromUtf8(std::string_view utf8) { return std::filesystem::path(detail::Wide(utf8)); }
std::string Utf8FromPath(const std::filesystem::path& path) { return detail::Utf8(path.native()); }

// The standard library does not know NUL or CON as devices: asked as
// CreateFileW sees them.
bool NamesSomethingOtherThanAFile(const std::string& utf8) {
  const detail::Existing existing = detail::Look(detail::Wide(utf8));
  return existing.exists && (!existing.regular || existing.folder);
}

}  // namespace quorlan::platform
