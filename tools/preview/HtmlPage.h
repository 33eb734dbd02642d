#pragma once
// Writes the page itself: the viewer's style, body and script, three.js with
// its licence, the facts as JSON and the display data as base64 of
// little-endian arrays, each in an element of its own that the script reads.

#include <ostream>
#include <string>

#include "tools/preview/DisplayPath.h"
#include "tools/preview/LineOriginJoin.h"
#include "tools/preview/ProgramText.h"

namespace preview {

struct PageContent {
  std::string title;     ///< raw text; escaped here
  std::string metaJson;  ///< already safe JSON (see HtmlText.h)
  const DisplayData* display = nullptr;
  const DisplayOrigins* origins = nullptr;  ///< null for an APT file
  const ProgramText* text = nullptr;
};

void WritePage(std::ostream& out, const PageContent& content);

}  // namespace preview
