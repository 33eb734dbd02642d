/*
 * Turns the statistics of a toolpath and the facts of how it was read into an ordered list of text
 * lines. LegendLines writes the title and the file's own lines, then calls the Add functions in
 * turn; they append to the same vector, so the order of the calls is the order of the legend. A
 * line carries its text with an optional line style and flags for the drawing. FormatNumber and
 * FormatDuration turn figures into text for the sections.
 */
#include "tools/preview/model/Legend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/preview/model/Palette.h"

namespace quorlan::preview {
namespace {

constexpr std::size_t kMaxNameLength = 44;
constexpr double kMillimetresPerInch = 25.4;

/// After a length: " mm", " in", or nothing when the file does not state its units.
const char* UnitSuffix(Units units) {
  // There is no default case, so compilers that warn about unhandled enumerators point here when a
  // unit is added.
  switch (units) {
    case Units::Inch: return " in";
    case Units::Millimetre: return " mm";
    case Units::Unknown: break;
  }
  return "";
}

std::string Count(std::uint64_t n) { return std::to_string(n); }

/// Long names keep their start and end.
std::string Shortened(const std::string& text) {
  if (text.size() <= kMaxNameLength) return text;
  // The result has exactly 44 characters: the first 20 (44 / 2 - 2), three dots and the last 21
  // (44 / 2 - 1). A longer mark in the middle needs smaller parts beside it.
  return text.substr(0, kMaxNameLength / 2 - 2) + "..." + text.substr(text.size() - (kMaxNameLength / 2 - 1));
}

void Heading(std::vector<LegendLine>& lines, std::string text) {
  lines.push_back({LegendLine::Kind::Heading, std::move(text), std::nullopt, false, false, {}});
}

void Text(std::vector<LegendLine>& lines, std::string text) {
  lines.push_back({LegendLine::Kind::Text, std::move(text), std::nullopt, false, false, {}});
}

// The swatch may be empty, which the cycle point line uses to show a marker alone.
void Styled(std::vector<LegendLine>& lines, std::string text, std::optional<LineStyle> swatch, bool marker = false) {
  lines.push_back({LegendLine::Kind::Text, std::move(text), swatch, marker, false, {}});
}

/// A round step as it is usually written: 0.05, 20, 1e+06.
std::string FormatStep(double step) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", step);
  return buffer;
}

void AddReading(std::vector<LegendLine>& lines, const ToolpathStatistics& stats, const LegendFacts& facts) {
  Heading(lines, "Read as");
  Text(lines, std::string("arcs ") + ConventionName(facts.arcs.convention) + " about the CIRCLE/ axis");
  if (!facts.arcs.reason.empty()) Text(lines, "  " + facts.arcs.reason);
  if (!facts.arcs.tieBreak.empty()) Text(lines, "  from " + facts.arcs.tieBreak);
  // Further paths are only counted: five entries give three lines with their reasons, then "2 more
  // tool paths read otherwise".
  constexpr std::size_t kPathsNamed = 3;
  for (std::size_t i = 0; i < facts.arcPaths.size() && i < kPathsNamed; ++i) {
    const ArcPathReading& path = facts.arcPaths[i];
    Text(lines, "  tool path " + Count(path.operation) + " " + ConventionName(path.convention) + ": " + path.reason);
  }
  if (facts.arcPaths.size() > kPathsNamed)
    Text(lines, "  " + Count(facts.arcPaths.size() - kPathsNamed) + " more tool paths read otherwise");
  // Without a system statement there is nothing to apply or ignore, so systemsReason is left out
  // too.
  if (stats.systems().empty()) return;
  std::string words;
  for (const WordCount& system : stats.systems())
    words += (words.empty() ? "" : ", ") + system.word + "/ " + Count(system.count);
  Text(lines, "systems " + words + (facts.systemsApplied ? " applied" : " not applied"));
  if (!facts.systemsReason.empty()) Text(lines, "  " + facts.systemsReason);
}

void AddTools(std::vector<LegendLine>& lines, const ToolpathStatistics& stats, const LegendFacts& facts) {
  const std::string unit = UnitSuffix(stats.units());
  Heading(lines, "Tools");
  // The slot in stats.tools(), not the tool number, picks the style, so a swatch matches the
  // picture only if the moves are drawn by the same slots.
  for (std::size_t slot = 0; slot < stats.tools().size(); ++slot) {
    const ToolUse& tool = stats.tools()[slot];
    // Move::tool is 0 before any tool is called, hence words instead of "T0".
    const std::string name = tool.number == 0 ? "no tool" : "T" + std::to_string(tool.number);
    // Built here rather than through Styled because a tool line also needs its compact form: tool
    // 12 with 367.12 of feed gives "T12 367".
    lines.push_back({LegendLine::Kind::Text,
                     name + ": " + Count(tool.moves) + " moves, feed " + FormatNumber(tool.feedLength, 1) + unit,
                     FeedStyle(static_cast<int>(slot)), false, false,
                     (tool.number == 0 ? "none" : name) + " " + FormatNumber(tool.feedLength, 0)});
  }
  // Tools without a slot share one line and the style that FeedStyle gives for -1.
  if (stats.unlistedToolMoves() > 0)
    Styled(lines, "later tools: " + Count(stats.unlistedToolMoves()) + " moves", FeedStyle(-1));
  Styled(lines, "rapid (dashed)", RapidStyle());
  if (stats.counts().toolAxis > 0)
    Styled(lines,
           facts.axisEvery == 1 ? "tool axis, every 5-axis move"
                                : "tool axis, 1 in " + Count(facts.axisEvery) + " 5-axis moves",
           ToolAxisStyle());
  if (stats.counts().cyclePoints > 0) Styled(lines, "cycle point, in its tool's colour", std::nullopt, true);
  if (facts.gridStep > 0) Styled(lines, "grid and scale bar " + FormatStep(facts.gridStep) + unit, std::nullopt);
}

void AddExtents(std::vector<LegendLine>& lines, const ToolpathStatistics& stats) {
  Heading(lines, stats.units() == Units::Unknown ? std::string("Extents (units not stated)")
                 : stats.units() == Units::Inch  ? std::string("Extents (in)")
                                                 : std::string("Extents (mm)"));
  const Box3& box = stats.extents();
  // An empty box has no corners worth printing, so this returns before its min and max are read.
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
  // Curves and holes are named only when there are some; the other counts show even at 0.
  Text(lines, "feed " + Count(c.feed) + ", rapid " + Count(c.rapid) + ", arc " + Count(c.arc) +
                  (c.curve > 0 ? ", curve " + Count(c.curve) : ""));
  Text(lines, "5-axis " + Count(c.toolAxis) + ", cycle points " + Count(c.cyclePoints) +
                  (c.holes > 0 ? ", holes " + Count(c.holes) : ""));
  const std::string unit = UnitSuffix(stats.units());
  Heading(lines, "Path length");
  Text(lines, "feed " + FormatNumber(stats.feedLength(), 1) + unit);
  Text(lines, "rapid " + FormatNumber(stats.rapidLength(), 1) + unit);
  const HoleFigures& holes = stats.holes();
  if (holes.count > 0)
    Text(lines, "drilled " + FormatNumber(holes.length, 1) + unit + " in " + Count(holes.count) + " holes");
}

void AddTime(std::vector<LegendLine>& lines, const ToolpathStatistics& stats) {
  const HoleFigures& holes = stats.holes();
  // The total holds only what could be timed. Lengths without a known feed get lines of their own
  // below instead of a guessed time.
  Heading(lines, "Estimated time " + FormatDuration(stats.feedMinutes() + stats.rapidMinutes() + holes.minutes));
  Text(lines, "feed " + FormatDuration(stats.feedMinutes()) + " from FEDRAT/");
  const double rate = stats.rapidMmPerMinute();
  std::string rapid =
      "rapid " + FormatDuration(stats.rapidMinutes()) + " at an assumed " + FormatNumber(rate, 0) + " mm/min";
  // The rate is held in mm/min whatever the file's units, so an inch file shows both: 5080 mm/min
  // adds "(200.0 in/min)".
  if (stats.units() == Units::Inch) rapid += " (" + FormatNumber(rate / kMillimetresPerInch, 1) + " in/min)";
  Text(lines, rapid);
  if (holes.count > 0) Text(lines, "drilling " + FormatDuration(holes.minutes) + " at the cycle feed");
  const std::string unit = UnitSuffix(stats.units());
  if (stats.untimedFeedLength() > 0)
    Text(lines,
         "not timed: " + FormatNumber(stats.untimedFeedLength(), 1) + unit + " of feed without a known feed rate");
  if (holes.untimedLength > 0)
    Text(lines, "not timed: " + FormatNumber(holes.untimedLength, 1) + unit + " drilled without a known feed");
  if (stats.counts().cyclePoints > 0) Text(lines, "not timed: the cycles' retracts, pecks and dwells");
}

void AddPassedOver(std::vector<LegendLine>& lines, const ToolpathStatistics& stats, const LegendFacts& facts) {
  // Returns before the heading, so that no empty section appears.
  if (stats.passedOver().empty() && facts.truncatedStatements == 0) return;
  Heading(lines, "Passed over");
  std::string list;
  const auto add = [&](const std::string& item) { list += (list.empty() ? "" : ", ") + item; };
  for (const WordCount& word : stats.passedOver()) add(word.word + " " + Count(word.count));
  if (stats.otherWords() > 0) add("other words " + Count(stats.otherWords()));
  if (facts.truncatedStatements > 0) add("cut overlong statements " + Count(facts.truncatedStatements));
  // The list stays one line however many words it holds; the wrap flag leaves breaking it to the
  // drawing.
  lines.push_back({LegendLine::Kind::Text, list, std::nullopt, false, true, {}});
}

}  // namespace

std::string FormatNumber(double value, int decimals) {
  char buffer[64];
  // In fixed notation 1e300 would need 301 digits and be cut off by the buffer. Below 1e9, with at
  // most 12 decimals, the text fits well within 64 characters.
  if (std::fabs(value) >= 1e9)
    std::snprintf(buffer, sizeof buffer, "%.3e", value);
  else
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 12), value);
  std::string text = buffer;
  // Drops the sign only if no other digit than zero is left: -0.04 with one decimal prints as
  // "-0.0" and becomes "0.0", while "-0.1" keeps its sign.
  if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
  return text;
}

std::string FormatDuration(double minutes) {
  const double hours = minutes / 60;
  // Must come before the cast to long long, which very large or infinite values would overflow.
  if (hours >= 99999.5) return FormatNumber(hours, 0) + " h";
  // Rounding comes before the split into fields, so none of them can show 60: 59.995 minutes are
  // 3599.7 seconds, rounded to 3600 and shown as 1:00:00. Negative input counts as 0, and so does
  // NaN, because std::max returns its first argument when the comparison fails.
  const double seconds = std::round(std::max(0.0, minutes) * 60);
  const auto total = static_cast<long long>(seconds);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
  return buffer;
}

std::vector<LegendLine> LegendLines(const ToolpathStatistics& stats, const LegendFacts& facts) {
  std::vector<LegendLine> lines;
  lines.push_back({LegendLine::Kind::Title, "Toolpath preview", std::nullopt, false, false, {}});
  // Free text from outside passes through Shortened here, so one long name cannot set the width of
  // the column.
  Text(lines, Shortened(facts.fileName) + (facts.convertedFromInc ? " (INC, converted)" : ""));
  if (!stats.partName().empty()) Text(lines, "PARTNO/" + Shortened(stats.partName()));
  if (!facts.conversionProblem.empty()) Text(lines, "conversion stopped: " + Shortened(facts.conversionProblem));
  AddReading(lines, stats, facts);
  AddTools(lines, stats, facts);
  AddExtents(lines, stats);
  AddMoves(lines, stats);
  AddTime(lines, stats);
  AddPassedOver(lines, stats, facts);
  return lines;
}

}  // namespace quorlan::preview
