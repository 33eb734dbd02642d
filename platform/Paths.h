#pragma once
// Paths are UTF-8 strings inside the program. Only here do they meet the
// system's form: on Windows a path object holds UTF-16, and converting a
// narrow string the standard way would go through the ANSI code page.

#include <filesystem>
#include <string>
#include <string_view>

namespace quorlan::platform {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

/// Whether `utf8` names something that exists and is not a regular file: a
/// device (/dev/null, NUL), a pipe, a folder.
bool NamesSomethingOtherThanAFile(const std::string& utf8);

}  // namespace quorlan::platform
