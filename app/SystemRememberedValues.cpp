/*
 * Passes each load and save straight to the platform's user settings under one fixed key, so
 * values saved here are found again.
 */
#include "app/SystemRememberedValues.h"

#include "platform/UserSettings.h"

namespace quorlan::app {

namespace {

constexpr const char* kKey = "TALMIRCO\\Quorlan\\Settings";

}  // namespace

std::optional<int> SystemRememberedValues::Load(const std::string& key) { return platform::LoadUserSetting(kKey, key); }

void SystemRememberedValues::Save(const std::string& key, int value) { platform::SaveUserSetting(kKey, key, value); }

}  // namespace quorlan::app
