/*
 * Turns toolpath statistics into a list of short text lines and draws that list down a column.
 * LegendLines calls one Add function per section, and each appends to the same vector; the figures
 * come from the statistics, while the file name, the axis thinning and any conversion trouble come
 * from LegendFacts. DrawLegend knows nothing of the sections: it walks the list once, moving a
 * baseline down until the lines or the area run out. The order of the list therefore decides what
 * a short column loses.
 */
#include "tools/preview/Legend.h"

#include <cmath>
#include <cstdio>

#include "tools/preview/Palette.h"

namespace preview {
namespace {

constexpr double kTitleSize = 17;
constexpr double kTextSize = 13;
constexpr double kLineHeight = 18;
constexpr double kPadding = 16;
constexpr double kSwatchWidth = 28;
constexpr std::size_t kWrapColumn = 46;
constexpr std::size_t kMaxNameLength = 44;

const char* UnitName(Units units) {
  switch (units) {
    case Units::kInch: return "in";
    case Units::kMillimetre: return "mm";
    // Leaves the switch for the neutral word below, so a length still reads sensibly when the unit
    // is not known.
    case Units::kUnknown: break;
  }
  return "units";
}

std::string Count(std::uint64_t n) { return std::to_string(n); }

/// Long names keep their start and end.
std::string Shortened(const std::string& text) {
  if (text.size() <= kMaxNameLength) return text;
  // 20 bytes of the start, three dots and 21 bytes of the end make exactly kMaxNameLength, 44.
  return text.substr(0, kMaxNameLength / 2 - 2) + "..." + text.substr(text.size() - (kMaxNameLength / 2 - 1));
}

void Heading(std::vector<LegendLine>& lines, std::string text) {
  lines.push_back({LegendLine::Kind::kHeading, std::move(text), std::nullopt, false});
}

void Text(std::vector<LegendLine>& lines, std::string text) {
  lines.push_back({LegendLine::Kind::kText, std::move(text), std::nullopt, false});
}

void AddTools(std::vector<LegendLine>& lines, const ToolpathStatistics& stats, const LegendFacts& facts) {
  const std::string unit = UnitName(stats.units());
  Heading(lines, "Tools");
  for (std::size_t slot = 0; slot < stats.tools().size(); ++slot) {
    const ToolUse& tool = stats.tools()[slot];
    // Number 0 collects the moves made before any tool was loaded.
    const std::string name = tool.number == 0 ? "no tool" : "T" + std::to_string(tool.number);
    // The colour follows the slot in the list, not the tool number, so the drawing has to use the
    // same slots to match. The palette has nine colours: slot 9 comes round to the colour of slot
    // 0.
    lines.push_back({LegendLine::Kind::kText,
                     name + ": " + Count(tool.moves) + " moves, feed " + FormatNumber(tool.feedLength, 1) + " " + unit,
                     FeedStyle(static_cast<int>(slot)), false});
  }
  // Slot -1 selects the one dark colour outside the palette, shared by the tools without a line of
  // their own.
  if (stats.unlistedToolMoves() > 0)
    lines.push_back(
        {LegendLine::Kind::kText, "later tools: " + Count(stats.unlistedToolMoves()) + " moves", FeedStyle(-1), false});
  lines.push_back({LegendLine::Kind::kText, "rapid (dashed)", RapidStyle(), false});
  if (stats.counts().toolAxis > 0)
    lines.push_back({LegendLine::Kind::kText,
                     facts.axisEvery == 1 ? "tool axis, every 5-axis move"
                                          : "tool axis, 1 in " + Count(facts.axisEvery) + " 5-axis moves",
                     ToolAxisStyle(), false});
  if (stats.counts().cyclePoints > 0)
    lines.push_back({LegendLine::Kind::kText, "cycle point, in its tool's colour", std::nullopt, true});
}

void AddExtents(std::vector<LegendLine>& lines, const ToolpathStatistics& stats) {
  Heading(lines, std::string("Extents (") + UnitName(stats.units()) + ")");
  const Box3& box = stats.extents();
  // Leaves before the rows are built, so the limits of an empty box are not printed.
  if (box.empty()) return Text(lines, "no moves");
  const struct {
    const char* axis;
    double min, max;
  } rows[] = {{"X", box.min.x, box.max.x}, {"Y", box.min.y, box.max.y}, {"Z", box.min.z, box.max.z}};
  for (const auto& row : rows)
    Text(lines, std::string(row.axis) + "  " + FormatNumber(row.min, 3) + "  to  " + FormatNumber(row.max, 3));
}

void AddMoves(std::vector<LegendLine>& lines, const ToolpathStatistics& stats) {
  const MoveCounts& c = stats.counts();
  Heading(lines, "Moves: " + Count(c.total()));
  Text(lines, "feed " + Count(c.feed) + ", rapid " + Count(c.rapid) + ", arc " + Count(c.arc));
  Text(lines, "5-axis " + Count(c.toolAxis) + ", cycle points " + Count(c.cyclePoints));
  const std::string unit = UnitName(stats.units());
  Heading(lines, "Path length");
  Text(lines, "feed " + FormatNumber(stats.feedLength(), 1) + " " + unit);
  Text(lines, "rapid " + FormatNumber(stats.rapidLength(), 1) + " " + unit);
}

void AddTime(std::vector<LegendLine>& lines, const ToolpathStatistics& stats) {
  // The sum is rounded once and its two parts separately, so they can differ by a second: 1.4 s of
  // feed and 1.4 s of rapid show as 1 s each under a total of 3 s.
  Heading(lines, "Estimated time " + FormatDuration(stats.feedMinutes() + stats.rapidMinutes()));
  Text(lines, "feed " + FormatDuration(stats.feedMinutes()) + " from FEDRAT/");
  const double rate = stats.rapidMmPerMinute();
  std::string rapid =
      "rapid " + FormatDuration(stats.rapidMinutes()) + " at an assumed " + FormatNumber(rate, 0) + " mm/min";
  // The rate is held in mm/min whatever the file's unit; for an inch file 10000 mm/min adds
  // "(393.7 in/min)".
  if (stats.units() == Units::kInch) rapid += " (" + FormatNumber(rate / 25.4, 1) + " in/min)";
  Text(lines, rapid);
  if (stats.untimedFeedLength() > 0)
    Text(lines, "not timed: " + FormatNumber(stats.untimedFeedLength(), 1) + " " + UnitName(stats.units()) +
                    " of feed without a known feed rate");
  if (stats.counts().cyclePoints > 0) Text(lines, "cycles: travel only, not the cycles themselves");
}

void AddPassedOver(std::vector<LegendLine>& lines, const ToolpathStatistics& stats, const LegendFacts& facts) {
  if (stats.passedOver().empty() && facts.truncatedStatements == 0) return;
  Heading(lines, "Passed over");
  std::string line;
  const auto add = [&](const std::string& item) {
    // The 2 is the ", " between items. Testing before adding keeps items whole: a line of 30
    // characters and an item of 15 would make 47, so the item starts a new line. An item longer
    // than the limit gets a line to itself.
    if (!line.empty() && line.size() + 2 + item.size() > kWrapColumn) {
      Text(lines, line + ",");
      line.clear();
    }
    line += (line.empty() ? "" : ", ") + item;
  };
  for (const WordCount& word : stats.passedOver()) add(word.word + " " + Count(word.count));
  if (stats.otherWords() > 0) add("other words " + Count(stats.otherWords()));
  if (facts.truncatedStatements > 0) add("cut overlong statements " + Count(facts.truncatedStatements));
  // The lambda writes a line out only when the next item overflows it, so the last one is still
  // pending here.
  if (!line.empty()) Text(lines, line);
}

}  // namespace

std::string FormatNumber(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // A small negative value can round to zero and keep its sign: -0.0004 with 3 decimals prints
  // "-0.000" and becomes "0.000". A text with any other digit keeps its minus.
  if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
  return text;
}

std::string FormatDuration(double minutes) {
  // Rounding to whole seconds before splitting avoids a "0:59:60": 59.996 minutes is 3599.76 s,
  // thus 3600 and "1:00:00". With 0.0 as the first argument, max turns NaN into 0 as well as
  // negative values.
  const double seconds = std::round(std::max(0.0, minutes) * 60);
  // The cap lies just below the largest long long, so the cast stays defined even for infinity.
  const auto total = static_cast<long long>(std::min(seconds, 9.2e18));
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
  return buffer;
}

std::vector<LegendLine> LegendLines(const ToolpathStatistics& stats, const LegendFacts& facts) {
  std::vector<LegendLine> lines;
  lines.push_back({LegendLine::Kind::kTitle, "Toolpath preview", std::nullopt, false});
  Text(lines, Shortened(facts.fileName) + (facts.convertedFromInc ? " (INC, converted)" : ""));
  if (!stats.partName().empty()) Text(lines, "PARTNO/" + Shortened(stats.partName()));
  // Stands above the sections so that it survives when a short column cuts the list.
  if (!facts.conversionProblem.empty()) Text(lines, "conversion stopped: " + Shortened(facts.conversionProblem));
  AddTools(lines, stats, facts);
  AddExtents(lines, stats);
  AddMoves(lines, stats);
  AddTime(lines, stats);
  AddPassedOver(lines, stats, facts);
  return lines;
}

void DrawLegend(ICanvas& canvas, const Rect& area, const std::vector<LegendLine>& lines) {
  // y is the baseline of the text, hence the title's size on top of the padding.
  double y = area.y + kPadding + kTitleSize;
  const double bottom = area.y + area.height - kPadding;
  const double left = area.x + kPadding;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LegendLine& line = lines[i];
    if (line.kind == LegendLine::Kind::kHeading) y += 0.5 * kLineHeight;
    // A line is drawn only if it fits and, unless it is the last, leaves room for one more;
    // otherwise "..." takes its place. A heading's extra half line can still push y past the
    // bottom, which is why the dots are clamped to it.
    if (y > bottom || (y + kLineHeight > bottom && i + 1 < lines.size())) {
      canvas.Text({left, std::min(y, bottom)}, "...", kTextSize, TextWeight::kNormal);
      return;
    }
    double x = left;
    if (line.swatch || line.marker) {
      if (line.swatch) canvas.Swatch({x, y - 4}, {x + kSwatchWidth, y - 4}, *line.swatch);
      // Plain grey, because this one marker stands for the cycle points of all tools.
      if (line.marker) canvas.Marker(-1, {0x50, 0x50, 0x50}, {x + 0.5 * kSwatchWidth, y - 4});
      x += kSwatchWidth + 8;
    }
    switch (line.kind) {
      case LegendLine::Kind::kTitle: canvas.Text({x, y}, line.text, kTitleSize, TextWeight::kBold); break;
      case LegendLine::Kind::kHeading: canvas.Text({x, y}, line.text, kTextSize, TextWeight::kBold); break;
      case LegendLine::Kind::kText: canvas.Text({x, y}, line.text, kTextSize, TextWeight::kNormal); break;
    }
    y += line.kind == LegendLine::Kind::kTitle ? kTitleSize + 8 : kLineHeight;
  }
}

}  // namespace preview
