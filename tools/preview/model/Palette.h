#pragma once
// The colours of the picture: one per tool slot, the rapid grey and the
// tool-axis strokes. After the last colour the colours repeat with a dash
// pattern, so the first kToolColours * kFeedDashPatterns tools all differ.

#include "tools/preview/model/Style.h"

namespace quorlan::preview {

inline constexpr int kToolColours = 24;

/// Tool slot -1 (a tool that did not fit the list) is drawn near-black.
Rgb ToolColour(int slot);
LineStyle FeedStyle(int toolSlot);
LineStyle RapidStyle();
LineStyle ToolAxisStyle();
LineStyle GridStyle();
LineStyle GuideStyle();

}  // namespace quorlan::preview
