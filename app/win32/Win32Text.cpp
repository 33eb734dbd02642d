#include "app/win32/Win32Text.h"

#include <filesystem>

#include "platform/Paths.h"

// The platform's path conversion is the UTF-8 conversion of this system.
std::wstring WideText(std::string_view utf8) { return platform::PathFromUtf8(utf8).native(); }
std::string Utf8Text(std::wstring_view wide) { return platform::Utf8FromPath(std::filesystem::path(wide)); }
