/*
 * Resolves a record name to its lowest matching code by linear table search.
 */
#include "inc/RecordTypes.h"

namespace quorlan::inc {

std::optional<std::uint8_t> RecordCodeByName(std::string_view name) {
  // An int counter, since a uint8_t would wrap before 256.
  for (int code = 0; code < 256; ++code)
    if (RecordType(static_cast<std::uint8_t>(code)).name == name) return static_cast<std::uint8_t>(code);
  return std::nullopt;
}

}  // namespace quorlan::inc
