#pragma once
// Lookahead scans: read records ahead of the dispatch loop and put the file
// position back where it was.

#include <cstdint>
#include <optional>
#include <string>

#include "inc/IncReader.h"

namespace inc {

struct PartTextScan {
  std::string text;                  ///< the last Text record before the first tool change
  std::int32_t number = 0;           ///< part number of the first tool change, 0 without one
  std::optional<std::int32_t> units;  ///< units index of the first tool change, if any
};

/// Finds the part name and the units in force. `text` starts as the given text
/// and is replaced by every Text record before the first tool change.
PartTextScan ScanPartText(IncReader& reader, std::string text = {});

}  // namespace inc
