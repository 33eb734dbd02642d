#pragma once
// Parsing of single words of the fixture language.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorlan::incasm {

/// A decimal or floating number ("10.5", "-2", "1e-5"); 0x.. hex is taken as an integer.
double ParseNumber(std::string_view word);
/// A decimal or 0x-hexadecimal integer, with an optional sign.
std::int64_t ParseInteger(std::string_view word);
/// A word in double quotes, with its escapes resolved; other words as they are.
std::string Unquote(std::string_view word);

}  // namespace quorlan::incasm
