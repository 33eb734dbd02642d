#include "platform/UserSettings.h"

namespace quorlan::platform {

std::optional<int> LoadUserSetting(const std::string&, const std::string&) { return std::nullopt; }
void SaveUserSetting(const std::string&, const std::string&, int) {}

}  // namespace quorlan::platform
