#pragma once
// Free text from the toolpath as PPRINT/ lines, framed by DISPLY/.

#include <string>
#include <string_view>
#include <vector>

#include "apt/AptStreamOut.h"

namespace quorlan::writers {

/// At most this many lines of one print text are written; the rest is dropped.
inline constexpr std::size_t kPrintTextMaxLines = 512;
/// Every PPRINT/ line is shorter than the text-statement width, so the stream
/// never has to break (and '$'-mark) one of them.
inline constexpr std::size_t kPrintLineMax = 65;

/// The PPRINT/ lines of a print text: carriage returns and NUL bytes removed,
/// split at line feeds, each line prefixed with "PPRINT/" and broken at the
/// last space (or hard, without one) until it has at most 65 characters.
std::vector<std::string> PrintTextLines(std::string_view text);

/// DISPLY/NEXT and the line when there is exactly one; otherwise DISPLY/ON,
/// the lines and DISPLY/OFF.
void WritePrintText(apt::IAptStreamOut& out, std::string_view text);

}  // namespace quorlan::writers
