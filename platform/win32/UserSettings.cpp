/*
 * Keeps whole numbers per user in the registry, under HKEY_CURRENT_USER\Software. Saving is best
 * effort: a failure is not reported, and a later load then finds the old value or none.
 */
#include "platform/UserSettings.h"

#include <windows.h>

#include "platform/win32/Wide.h"

namespace quorlan::platform {
namespace {

std::wstring Below(const std::string& key) { return L"Software\\" + detail::Wide(key); }

}  // namespace

std::optional<int> LoadUserSetting(const std::string& key, const std::string& name) {
  DWORD value = 0;
  DWORD size = sizeof value;
  // A missing key, a missing value and a value of another type than REG_DWORD all answer nullopt.
  if (::RegGetValueW(HKEY_CURRENT_USER, Below(key).c_str(), detail::Wide(name).c_str(), RRF_RT_REG_DWORD, nullptr,
                     &value, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return static_cast<int>(value);
}

void SaveUserSetting(const std::string& key, const std::string& name, int value) {
  HKEY opened = nullptr;
  // Opens the key, or creates it when it does not exist yet.
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, Below(key).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened,
                        nullptr) != ERROR_SUCCESS)
    return;
  // Negative numbers survive the round trip: -1 is stored as 0xFFFFFFFF and loads as -1.
  const DWORD data = static_cast<DWORD>(value);
  ::RegSetValueExW(opened, detail::Wide(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
  ::RegCloseKey(opened);
}

}  // namespace quorlan::platform
