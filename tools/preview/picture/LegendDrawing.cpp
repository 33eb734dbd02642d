/*
 * Turns the legend's lines into rows of positioned text and draws the first layout that fits the
 * column's height. DrawLegend asks Choose, which runs Planner::Make over a series of Attempts;
 * Make only measures and returns a Plan, so a failed attempt leaves nothing on the canvas. Draw
 * then sends the chosen rows out, and DrawCut takes over when no attempt fits. Planned line breaks
 * hold only while Make and Draw agree on text size and weight.
 */
#include "tools/preview/picture/LegendDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace quorlan::preview {
namespace {

constexpr double kLargestText = 13;
constexpr double kSmallestText = 9;
constexpr double kPadding = 16;
constexpr double kSwatchWidth = 28;
constexpr double kSwatchGap = 8;
constexpr double kColumnGap = 12;
constexpr double kNormalSpacing = 1.4;
constexpr double kTightSpacing = 1.2;

double TitleSize(double size) { return size + 4; }
// Rounded to a tenth of a pixel: 13 at 1.4 gives 18.2, 9 at 1.2 gives 10.8.
double LineHeight(double size, double spacing) { return std::round(size * spacing * 10) / 10; }

TextWeight WeightOf(const LegendLine& line) {
  return line.kind == LegendLine::Kind::Text ? TextWeight::Normal : TextWeight::Bold;
}

// Make measures and Draw writes with this size and with WeightOf's weight; changing one side alone
// would let text overrun its planned width.
double SizeOf(const LegendLine& line, double size) {
  return line.kind == LegendLine::Kind::Title ? TitleSize(size) : size;
}

// The short form is what marks a tool: a line without one is laid out as ordinary text, neither
// put in columns nor dropped.
bool IsTool(const LegendLine& line) { return !line.compact.empty(); }

/// One row to draw: a line's text (or a piece of it), where it goes.
struct Row {
  // Points into the caller's lines, which must outlive the plan; null for rows made here, the tool
  // count and the "...".
  const LegendLine* line = nullptr;
  std::string text;
  double x = 0, y = 0;  ///< from the area's top left; y is the baseline
  bool withSwatch = false;
};

struct Plan {
  std::vector<Row> rows;
  double height = 0;
  double size = kLargestText;
};

/// How the lines are laid out in one attempt.
struct Attempt {
  double size = kLargestText;
  double spacing = 1.4;  ///< line height over text size
  bool wrapAll = false;  ///< wrap every line, not only lists
  int toolColumns = 0;   ///< 0: one tool a row in its long form
  std::size_t maxTools = SIZE_MAX;
};

class Planner {
 public:
  Planner(const Rect& area, const std::vector<LegendLine>& lines) : area_(area), lines_(lines) {}

  /// Nothing when a line is too wide for the column and may not be wrapped.
  std::optional<Plan> Make(const Attempt& attempt) const {
    Plan plan;
    plan.size = attempt.size;
    const double width = area_.width - 2 * kPadding;
    double y = kPadding;
    std::size_t toolsShown = 0, toolsLeft = 0;
    int column = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const LegendLine& line = lines_[i];
      const double size = SizeOf(line, attempt.size);
      const TextWeight weight = WeightOf(line);
      if (IsTool(line)) {
        // Past the limit a tool is only counted: it takes no height and no column.
        if (toolsShown == attempt.maxTools) {
          ++toolsLeft;
          continue;
        }
        ++toolsShown;
        if (attempt.toolColumns > 0) {
          const double columnWidth = width / attempt.toolColumns;
          // Only the first tool of a row moves the baseline down, so five tools in two columns
          // take three rows.
          if (column == 0) y += LineHeight(size, attempt.spacing);
          const double x = column * columnWidth;
          // In a column 260 wide, two tool columns get 114 each; less the gap and the swatch, 66
          // pixels remain for the short form. One that is too wide rejects the whole attempt.
          if (kSwatchWidth + kSwatchGap + TextWidth(line.compact, size, weight) > columnWidth - kColumnGap)
            return std::nullopt;
          plan.rows.push_back({&line, line.compact, x, y, true});
          column = (column + 1) % attempt.toolColumns;
          continue;
        }
      } else {
        // The count is written at the first line after the tools left out, so it stands where they
        // would have been.
        if (toolsLeft > 0) {
          y += LineHeight(attempt.size, attempt.spacing);
          plan.rows.push_back({nullptr, "+ " + std::to_string(toolsLeft) + " more tools", 0, y, false});
          toolsLeft = 0;
        }
        // Tools that follow another line start a new row at the left.
        column = 0;
      }
      const bool swatch = line.swatch || line.marker;
      const double indent = swatch ? kSwatchWidth + kSwatchGap : 0;
      if (line.kind == LegendLine::Kind::Heading) y += 0.5 * LineHeight(size, attempt.spacing);
      // An empty text stays as one empty piece and so makes a blank row.
      std::vector<std::string> pieces{line.text};
      if (TextWidth(line.text, size, weight) > width - indent) {
        if (!line.wrap && !attempt.wrapAll) return std::nullopt;
        pieces = WrapText(line.text, width - indent, size, weight);
      }
      for (std::size_t p = 0; p < pieces.size(); ++p) {
        // A title moves down by its bare text size and gets 8 pixels after it: at size 13 its
        // baseline is 16 + 17 = 33, and an ordinary line after it sits at 33 + 8 + 18.2 = 59.2.
        y += line.kind == LegendLine::Kind::Title ? size : LineHeight(size, attempt.spacing);
        const bool first = p == 0 && swatch;  // the swatch's row draws its own indent
        plan.rows.push_back({&line, pieces[p], first ? 0 : indent, y, first});
      }
      if (line.kind == LegendLine::Kind::Title) y += 8;
    }
    // y is the last baseline, so the bottom padding is also the room for letters that reach below
    // it.
    plan.height = y + kPadding;
    return plan;
  }

  bool Fits(const Plan& plan) const { return plan.height <= area_.height; }

 private:
  // Held by reference: the area and the lines must outlive the planner.
  const Rect& area_;
  const std::vector<LegendLine>& lines_;
};

std::size_t ToolCount(const std::vector<LegendLine>& lines) {
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), IsTool));
}

std::optional<Plan> Choose(const Rect& area, const std::vector<LegendLine>& lines) {
  const Planner planner(area, lines);
  const auto tryAttempt = [&](const Attempt& attempt) -> std::optional<Plan> {
    std::optional<Plan> plan = planner.Make(attempt);
    if (plan && planner.Fits(*plan)) return plan;
    return std::nullopt;
  };
  // The size changes fastest and the spacing slowest, so wrapped text at the normal spacing is
  // preferred to whole lines at the tight one.
  for (double spacing : {kNormalSpacing, kTightSpacing})
    for (bool wrapAll : {false, true})
      for (double size = kLargestText; size >= kSmallestText; --size)
        if (auto plan = tryAttempt({size, spacing, wrapAll, 0, SIZE_MAX})) return plan;
  // Many tools: their short forms side by side, as many columns as fit.
  for (int columns = 4; columns >= 2; --columns)
    if (auto plan = tryAttempt({kSmallestText, kTightSpacing, true, columns, SIZE_MAX})) return plan;
  // Still too many: as many tools as fit, the rest counted.
  for (int columns = 4; columns >= 1; --columns) {
    if (!planner.Make({kSmallestText, kTightSpacing, true, columns, 0})) continue;
    // With 30 tools this tries 29 down to 0. Without tools the loop does not run, and the legend
    // is left to DrawCut.
    for (std::size_t shown = ToolCount(lines); shown-- > 0;)
      if (auto plan = tryAttempt({kSmallestText, kTightSpacing, true, columns, shown})) return plan;
  }
  return std::nullopt;
}

void Draw(ICanvas& canvas, const Rect& area, const Plan& plan) {
  for (const Row& row : plan.rows) {
    // row.x leaves out the left padding, which is added here; row.y already includes the top
    // padding.
    const double x = area.x + kPadding + row.x;
    const double y = area.y + row.y;
    const LegendLine* line = row.line;
    if (line == nullptr) {
      canvas.Text({x, y}, row.text, plan.size, TextWeight::Normal);
      continue;
    }
    double textX = x;
    if (row.withSwatch) {
      // The baseline is at the foot of the letters, so the sample is raised to about their middle,
      // 3.9 pixels at size 13.
      const double middle = y - 0.3 * plan.size;
      if (line->swatch) canvas.Swatch({x, middle}, {x + kSwatchWidth, middle}, *line->swatch);
      if (line->marker) canvas.Marker(-1, {0x50, 0x50, 0x50}, {x + 0.5 * kSwatchWidth, middle});
      textX = x + kSwatchWidth + kSwatchGap;
    }
    canvas.Text({textX, y}, row.text, SizeOf(*line, plan.size), WeightOf(*line));
  }
}

/// The last resort for a column too short for everything but the tools: what fits, then "...".
void DrawCut(ICanvas& canvas, const Rect& area, const std::vector<LegendLine>& lines) {
  Attempt attempt{kSmallestText, kTightSpacing, true, 0, SIZE_MAX};
  const std::optional<Plan> plan = Planner(area, lines).Make(attempt);
  if (!plan) return;
  Plan cut;
  cut.size = plan->size;
  const double bottom = area.height - kPadding;
  for (const Row& row : plan->rows) {
    // A row is kept only if another line still fits below it, which leaves room for the "...". In
    // an area 300 high the bottom is 284, so the last baseline kept is at most 273.2.
    if (row.y + LineHeight(cut.size, kTightSpacing) > bottom) {
      cut.rows.push_back({nullptr, "...", 0, std::min(row.y, bottom), false});
      break;
    }
    cut.rows.push_back(row);
  }
  Draw(canvas, area, cut);
}

}  // namespace

double TextWidth(std::string_view text, double size, TextWeight weight) {
  // UTF-8 continuation bytes are not characters of their own.
  const auto characters =
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
  // Ten characters at size 13 count as 80.6 pixels, or 88.4 in bold.
  return static_cast<double>(characters) * size * (weight == TextWeight::Bold ? 0.68 : 0.62);
}

std::vector<std::string> WrapText(const std::string& text, double width, double size, TextWeight weight) {
  std::vector<std::string> pieces;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    // The next word with the spaces after it.
    std::size_t end = text.find(' ', at);
    end = end == std::string::npos ? text.size() : text.find_first_not_of(' ', end);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end;
    // At size 13 a width of 90 holds 11 characters: "flat mill 10" breaks before "10", since all
    // 12 would need 96.7.
    if (!line.empty() && TextWidth(line + word, size, weight) > width) {
      pieces.push_back(line);
      line.clear();
    }
    // A word longer than the whole width is cut where it must be.
    while (TextWidth(word, size, weight) > width && word.size() > 1) {
      // At least one byte is taken each time, so the loop ends even at a tiny width. Continuation
      // bytes add no width, so the cut falls between characters as long as one character fits.
      std::size_t fit = 1;
      while (fit < word.size() && TextWidth(word.substr(0, fit + 1), size, weight) <= width) ++fit;
      pieces.push_back(word.substr(0, fit));
      word.erase(0, fit);
    }
    line += word;
  }
  if (!line.empty()) pieces.push_back(line);
  // Spaces after a word were kept to join it to the next; at the end of a piece they have no use.
  for (std::string& piece : pieces)
    while (!piece.empty() && piece.back() == ' ') piece.pop_back();
  return pieces;
}

void DrawLegend(ICanvas& canvas, const Rect& area, const std::vector<LegendLine>& lines) {
  if (const std::optional<Plan> plan = Choose(area, lines))
    Draw(canvas, area, *plan);
  else
    DrawCut(canvas, area, lines);
}

}  // namespace quorlan::preview
