#pragma once
// The legend column: the file, the tools with their colours, the extents, the
// move counts, the path lengths, the estimated time with what it assumes, and
// the statements the picture passed over. The lines are built apart from the
// drawing so tests can read them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/preview/Canvas.h"
#include "tools/preview/ToolpathStatistics.h"

namespace preview {

struct LegendFacts {
  std::string fileName;
  bool convertedFromInc = false;
  std::uint64_t axisEvery = 1;
  std::uint64_t truncatedStatements = 0;
  std::string conversionProblem;  ///< the converter's message when it stopped early
};

struct LegendLine {
  enum class Kind { kTitle, kHeading, kText } kind = Kind::kText;
  std::string text;
  std::optional<LineStyle> swatch;
  bool marker = false;  ///< a cycle-point marker beside the swatch
};

std::vector<LegendLine> LegendLines(const ToolpathStatistics& stats, const LegendFacts& facts);

/// Draws the lines into `area`; what does not fit ends in a line "...".
void DrawLegend(ICanvas& canvas, const Rect& area, const std::vector<LegendLine>& lines);

/// "1:02:03" for 62.05 minutes; "0:00:00" for none.
std::string FormatDuration(double minutes);
/// Fixed with `decimals` digits, "-0" shown as "0".
std::string FormatNumber(double value, int decimals);

}  // namespace preview
