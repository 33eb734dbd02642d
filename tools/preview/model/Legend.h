#pragma once
// The legend column: the file, how it was read (arc convention, coordinate
// systems), the tools with their colours, the extents, the move counts, the
// path lengths, the estimated time with what it assumes, and the statements
// the picture passed over. The lines are built apart from the drawing so
// tests can read them; the drawing fits them to the column (LegendDrawing).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/preview/model/ArcConvention.h"
#include "tools/preview/model/ArcVote.h"
#include "tools/preview/model/Style.h"
#include "tools/preview/model/ToolpathStatistics.h"

namespace quorlan::preview {

using ArcPathReading = ArcDecision::Path;

struct LegendFacts {
  std::string fileName;
  bool convertedFromInc = false;
  std::uint64_t axisEvery = 1;
  std::uint64_t truncatedStatements = 0;
  std::string conversionProblem;  ///< the converter's message when it stopped early
  ArcDialect arcs;
  bool arcsForced = false;  ///< --arcs asked for the reading
  /// The named tool paths whose arcs read otherwise than the file's.
  std::vector<ArcPathReading> arcPaths;
  bool systemsApplied = true;
  std::string systemsReason;
  double gridStep = 0;  ///< of the flat views' grid and scale bar; 0 when none is drawn
};

struct LegendLine {
  enum class Kind { Title, Heading, Text } kind = Kind::Text;
  std::string text;
  std::optional<LineStyle> swatch;
  bool marker = false;  ///< a cycle-point marker beside the swatch
  bool wrap = false;    ///< a list that is always wrapped to the column, never shrunk for
  std::string compact;  ///< a tool's short form ("T12 367.1") for a list in columns; empty for other lines
};

std::vector<LegendLine> LegendLines(const ToolpathStatistics& stats, const LegendFacts& facts);

/// "1:02:03" for 62.05 minutes; "0:00:00" for none; hours past 99999 as a number of hours.
std::string FormatDuration(double minutes);
/// Fixed with `decimals` digits, "-0" shown as "0"; magnitudes from 1e9 on in
/// exponent form with 4 significant digits ("1.000e+300").
std::string FormatNumber(double value, int decimals);

}  // namespace quorlan::preview
