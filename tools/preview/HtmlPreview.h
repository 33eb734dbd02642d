#pragma once
// The interactive page: one self-contained HTML file with the toolpath in 3D,
// its legend and its program text (viewer/ holds the page's own script). Two
// passes over the input as for the pictures: the first counts the moves, the
// vertices and the text, the second gathers the display moves (thinned when
// the first pass found too many), the text beside them and, for an INC
// file, the record behind each display move. What is gathered is bounded by
// the limits, so the page and the memory stay bounded for any input.

#include <cstddef>
#include <ostream>

#include "tools/preview/DisplayPath.h"
#include "tools/preview/Preview.h"
#include "tools/preview/ProgramText.h"

namespace preview {

struct HtmlRequest {
  PreviewRequest preview;
  DisplayLimits display;
  TextLimits text;
};

/// The largest page these limits allow: every array full, in base64, beside
/// the page's own files (under 1 MB) and its facts (the legend, at most
/// 65535 tools, the record names: under 6 MB).
constexpr std::size_t WorstCasePageBytes(const DisplayLimits& display, const TextLimits& text) {
  // Per display move: end, flags, tool, two lines, merged count, axis, and
  // its record's offset, number and type.
  const std::size_t perMove = 4 + 1 + 2 + 8 + 8 + 4 + 12 + 8 + 8 + 1;
  const std::size_t binary = display.moves * perMove + display.vertices * 12 + text.bytes + text.blocks * 12;
  return binary / 3 * 4 + 64 + (1u << 20) + (6u << 20);
}

static_assert(WorstCasePageBytes(DisplayLimits{}, TextLimits{}) < 50'000'000, "a page must stay under 50 MB");

/// @throw std::runtime_error when the input cannot be read.
PreviewSummary WriteHtmlPreview(const HtmlRequest& request, std::ostream& out);

}  // namespace preview
