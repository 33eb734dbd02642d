#pragma once
// Whole numbers remembered for the user between runs. On Windows they live
// in the registry, HKEY_CURRENT_USER\Software\<key>, as DWORD values. Linux
// has no such store of its own (Qt's settings file serves there), so Load
// answers nothing and Save does nothing.

#include <optional>
#include <string>

namespace quorlan::platform {

/// `key` is a path below Software, parts joined by '\' ("TALMIRCO\Quorlan\Settings").
std::optional<int> LoadUserSetting(const std::string& key, const std::string& name);
/// A value that cannot be stored is left out without a word, as a missing
/// value is read as none.
void SaveUserSetting(const std::string& key, const std::string& name, int value);

}  // namespace quorlan::platform
