/*
 * Turns free text into PPRINT/ lines and frames them with DISPLY/ statements. The text is cleaned
 * first, then split at line feeds, and each piece is prefixed and broken to width. The frame is
 * chosen last, from the number of finished lines.
 */
#include "writers/auxiliary/PrintText.h"

namespace quorlan::writers {

namespace {

constexpr std::string_view kPrefix = "PPRINT/";

std::string WithoutCarriageReturnsAndNuls(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (c != '\r' && c != '\0') clean.push_back(c);
  return clean;
}

/// Breaks one prefixed line. A break at a space drops the space; the rest
/// goes on with the prefix again, so every piece can still be recognised.
void AppendBrokenLine(std::vector<std::string>& lines, std::string line) {
  // The prefix has no space, so a break falls at index 7 or later and each pass shortens the line,
  // which ends the loop.
  while (line.size() > kPrintLineMax) {
    // Searching from index 65 lets a space just past the limit leave a full 65-character piece.
    const std::size_t space = line.rfind(' ', kPrintLineMax);
    const std::size_t cut = space != std::string::npos ? space : kPrintLineMax;
    const std::size_t restStart = space != std::string::npos ? space + 1 : kPrintLineMax;
    lines.push_back(line.substr(0, cut));
    line = std::string(kPrefix) + line.substr(restStart);
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> PrintTextLines(std::string_view text) {
  const std::string clean = WithoutCarriageReturnsAndNuls(text);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Counts source lines before breaking, so a long line uses one count however many pieces it
  // gives.
  for (std::size_t taken = 0; taken < kPrintTextMaxLines; ++taken) {
    const std::size_t feed = clean.find('\n', start);
    const std::size_t end = feed == std::string::npos ? clean.size() : feed;
    AppendBrokenLine(lines, std::string(kPrefix) + clean.substr(start, end - start));
    // Empty text still yields one bare "PPRINT/", and "A\n" yields "PPRINT/A" and a bare
    // "PPRINT/".
    if (feed == std::string::npos) break;
    start = feed + 1;
  }
  return lines;
}

void WritePrintText(apt::IAptStreamOut& out, std::string_view text) {
  const std::vector<std::string> lines = PrintTextLines(text);
  if (lines.size() == 1) {
    out.WriteText("DISPLY/NEXT");
    out.WriteText(lines.front());
    return;
  }
  out.Write("DISPLY/ON");
  for (const std::string& line : lines) out.WriteText(line);
  out.WriteText("DISPLY/OFF");
}

}  // namespace quorlan::writers
