#pragma once
// What one conversion run did, counted while it ran and handed to the
// observer at its end (also after a failure, with what was done up to it).
// The application turns it into warnings and statistics; the core never
// prints.

#include <array>
#include <cstdint>
#include <map>
#include <set>

namespace quorlan::context {

struct ConversionSummary {
  std::uint64_t inputBytes = 0;                        ///< the INC file's length
  std::uint64_t recordsRead = 0;                       ///< records taken, in file order
  std::array<std::uint64_t, 256> recordsByType{};      ///< the same by type code
  std::map<std::uint8_t, std::uint64_t> unknownTypes;  ///< records of codes the converter does not know, passed over
  std::uint64_t ignoredToolChanges = 0;  ///< tool changes read while the operation type was 0: they write nothing
  std::set<std::int32_t> toolNumbers;    ///< tool numbers of the tool changes handled
  std::uint64_t statements = 0;          ///< statements written to the APT output
};

}  // namespace quorlan::context
