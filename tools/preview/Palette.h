#pragma once
// The colours of the picture: one per tool slot (repeating after the last),
// the rapid grey and the tool-axis strokes.

#include "tools/preview/Canvas.h"

namespace preview {

/// Tool slot -1 (a tool that did not fit the list) is drawn near-black.
Rgb ToolColour(int slot);
LineStyle FeedStyle(int toolSlot);
LineStyle RapidStyle();
LineStyle ToolAxisStyle();

}  // namespace preview
