#pragma once
// Every warning and error the program writes to standard error starts the
// same way, so that a user's script can pick them out of a log.

#include <string>
#include <string_view>

namespace quorlan::app {

inline constexpr std::string_view kWarningPrefix = "quorlan: Warnung: ";
inline constexpr std::string_view kErrorPrefix = "quorlan: Fehler: ";

/// "quorlan: Warnung: ", followed by "<file>: " when a file is named.
inline std::string WarningPrefix(std::string_view file = {}) {
  std::string prefix(kWarningPrefix);
  if (!file.empty()) prefix.append(file).append(": ");
  return prefix;
}

}  // namespace quorlan::app
