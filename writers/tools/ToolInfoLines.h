#pragma once
// The tool-information lines every tool definition shares: the library and
// type numbers and the description.

#include <cstdint>
#include <string>
#include <string_view>

#include "apt/AptStreamOut.h"

namespace quorlan::writers {

/// "PPRINT/ORVANTE TOOL LIBRARY NUMBER n" and "PPRINT/ORVANTE TOOL TYPE NUMBER k".
void WriteToolNumbers(apt::IAptStreamOut& out, std::int64_t libraryNumber, std::int64_t toolKind);

/// "REMARK/TOOLDESC:" and the description upper-cased.
void WriteToolDescription(apt::IAptStreamOut& out, std::string_view description);

/// Letters a to z become A to Z; every other byte stays.
std::string UpperCased(std::string_view text);

}  // namespace quorlan::writers
