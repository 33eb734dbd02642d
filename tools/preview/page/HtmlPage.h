#pragma once
// Writes the page itself in two parts around the program text, which is
// streamed in between (ProgramText): first the viewer's style, body, three.js
// with its licence; after the text the facts as JSON, the display data as
// base64 of little-endian arrays, each in an element of its own that the
// script reads, and the viewer's script last.

#include <ostream>
#include <string>
#include <string_view>

#include "tools/preview/model/DisplayPath.h"
#include "tools/preview/model/LineOriginJoin.h"
#include "tools/preview/page/ProgramText.h"

namespace quorlan::preview {

struct PageContent {
  std::string metaJson;  ///< already safe JSON (see JsonWriter)
  const DisplayData* display = nullptr;
  const DisplayOrigins* origins = nullptr;  ///< null for an APT file
  const ProgramText* text = nullptr;
};

/// The page up to the program text; `title` is raw text, escaped here.
void WritePageStart(std::ostream& out, std::string_view title);
/// The rest of the page after the program text.
void WritePageEnd(std::ostream& out, const PageContent& content);

}  // namespace quorlan::preview
