#pragma once
// How a line of the toolpath looks, in the pictures and on the page alike:
// its colour, its kind (feed, rapid, tool axis, the guides) and, for a feed,
// its dash pattern.

#include <cstdint>

namespace quorlan::preview {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

enum class LineKind {
  Feed,      ///< solid, in the tool's colour (or in a dash pattern, see LineStyle::dash)
  Rapid,     ///< dashed
  ToolAxis,  ///< thin strokes along the tool axis
  Grid,      ///< the faint grid behind a view
  Guide,     ///< scale bar and axis triad: thin and solid
};

/// Feed patterns after the colours run out: solid, long dashes, dash-dot, dots.
constexpr int kFeedDashPatterns = 4;

struct LineStyle {
  Rgb colour;
  LineKind kind = LineKind::Feed;
  int dash = 0;  ///< feed only: 0 solid, 1 to kFeedDashPatterns - 1 a pattern
  bool operator==(const LineStyle&) const = default;
};

}  // namespace quorlan::preview
