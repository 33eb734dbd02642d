#pragma once
// Where a failed conversion stopped on a framing fault, read from the
// messages it showed: the dumper's mark of the converter's stop is checked
// against it by the dumper's fuzz target and tests.

#include <cstdint>
#include <optional>
#include <string>

namespace quorlan::fuzz {

struct ConversionStop {
  bool framing = false;      ///< message 104 or "Invalid INC record encountered"; else a value it cannot write
  std::uint64_t offset = 0;  ///< the byte its "Ort:" line names
};

/// The stop named by the last "Ort:" line of a failed run's messages;
/// nullopt when there is none.
inline std::optional<ConversionStop> StopOf(const std::string& messages) {
  const std::size_t where = messages.rfind("Ort: Byte ");
  if (where == std::string::npos || where == 0) return std::nullopt;
  const std::size_t previousEnd = messages.rfind('\n', where - 2);
  const std::size_t lineStart = previousEnd == std::string::npos ? 0 : previousEnd + 1;
  const std::string failure = messages.substr(lineStart, where - 1 - lineStart);
  ConversionStop stop;
  stop.framing = failure == "Ungültiges Format beim Lesen der INC Einträge vorgefunden!" ||
                 failure == "Invalid INC record encountered";
  stop.offset = std::stoull(messages.substr(where + 10));
  return stop;
}

}  // namespace quorlan::fuzz
