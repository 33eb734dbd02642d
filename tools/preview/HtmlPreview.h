#pragma once
// The interactive page: one self-contained HTML file with the toolpath in 3D,
// its legend and its program text (viewer/ holds the page's own script). Two
// passes over the input as for the pictures: the first counts the moves, the
// vertices and the text, the second gathers the display moves (thinned when
// the first pass found too many), the text beside them and, for an INC
// file, the record behind each display move. What is gathered is bounded by
// the limits, so the page and the memory stay bounded for any input.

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

/// @throw std::runtime_error when the input cannot be read.
PreviewSummary WriteHtmlPreview(const HtmlRequest& request, std::ostream& out);

}  // namespace preview
