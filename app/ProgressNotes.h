#pragma once
// What the progress displays say besides the percent: a long look ahead
// through the file, and a move written in very many steps.

#include <cstdint>
#include <string>

namespace quorlan::app {

/// "Datei wird vorab durchsucht: 37%"
std::string LookingAheadNote(int percent);
/// "Bewegung in 1234567 Schritten: 65536 geschrieben"
std::string ManyStepsNote(std::uint64_t done, std::uint64_t total);
/// The warning for standard error when such a move starts.
std::string ManyStepsWarning(std::uint64_t recordOffset, std::uint64_t total);

}  // namespace quorlan::app
