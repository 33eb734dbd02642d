// The legend's number formats, its lines for a file with what cannot be
// timed, the tools' colours and patterns, its fit in the column at every
// picture size, and its cut-off when the column is too short for all of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "tests/preview/PreviewTestSupport.h"
#include "tools/preview/model/Legend.h"
#include "tools/preview/model/Palette.h"
#include "tools/preview/picture/LegendDrawing.h"
#include "tools/preview/picture/PictureLayout.h"

namespace quorlan {

namespace {

TEST(Legend, DurationsAndNumbers) {
  const struct {
    double minutes;
    const char* text;
  } durations[] = {{0, "0:00:00"}, {62.05, "1:02:03"}, {0.5, "0:00:30"}, {-3, "0:00:00"}, {1440, "24:00:00"}};
  for (const auto& d : durations) EXPECT_EQ(preview::FormatDuration(d.minutes), d.text) << d.minutes;
  // A value that rounds to zero loses its minus sign, so the legend cannot show -0.000.
  EXPECT_EQ(preview::FormatNumber(-0.0001, 3), "0.000");
  // -1.25 has an exact binary form and is a true tie, which goes to the even digit: -1.2, not
  // -1.3.
  EXPECT_EQ(preview::FormatNumber(-1.25, 1), "-1.2");
  EXPECT_EQ(preview::FormatNumber(150, 3), "150.000");
}

// The statistics come from the statements, while the file name and the count of cut statements are
// handed in through the facts. The legend has to bring both together, as the line with INSERT, G04
// and the cut statements shows.
TEST(Legend, SaysWhatIsNotTimedAndWhatWasPassedOver) {
  const preview::ToolpathStatistics stats = previewtest::StatisticsOf(
      "UNITS/INCH\nGOTO/0,0,0\nGOTO/3,4,0\nCYCLE/DRILL,FEDTO,-1\nGOTO/3,0,0\nCYCLE/OFF\nINSERT/G17\nG04 P1\n");
  preview::LegendFacts facts;
  facts.fileName = "holes.apt";
  facts.truncatedStatements = 2;
  std::vector<std::string> texts;
  for (const preview::LegendLine& line : preview::LegendLines(stats, facts)) texts.push_back(line.text);
  // Compares whole lines, so a changed unit, decimal or word in a legend line fails the test.
  const auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
  EXPECT_TRUE(has("Extents (in)"));
  EXPECT_TRUE(has("not timed: 5.0 in of feed without a known feed rate"));
  // From (3,4,0) to (3,0,0) are 4 in; at 393.7 in/min that is 0.61 s, rounded up to one second.
  EXPECT_TRUE(has("rapid 0:00:01 at an assumed 10000 mm/min (393.7 in/min)"));
  // The hole at (3,0,0) down to FEDTO -1 is drilled without a feed in the CYCLE/ or a FEDRAT/.
  EXPECT_TRUE(has("not timed: 1.0 in drilled without a known feed"));
  EXPECT_TRUE(has("not timed: the cycles' retracts, pecks and dwells"));
  EXPECT_TRUE(has("INSERT 1, G04 1, cut overlong statements 2"));
  // The four moves are the two plain GOTOs, the cycle point and its hole. Feed is only the 5 in
  // from (0,0,0) to (3,4,0); the drilled inch is listed on a line of its own.
  EXPECT_TRUE(has("no tool: 4 moves, feed 5.0 in"));  // the hole counts among its tool's moves
}

TEST(Legend, UnitsNotStatedAreSaidSoAndTheHolesAreCountedWithTheMoves) {
  // No UNITS/: lengths without a unit. The hole is a move of its own, so the
  // legend counts the moves a page steps through: two feeds, the cycle point
  // and its hole.
  const preview::ToolpathStatistics stats =
      previewtest::StatisticsOf("GOTO/0,0,0\nGOTO/10,0,0\nCYCLE/DRILL,FEDTO,-2\nGOTO/10,5,0\nCYCLE/OFF\n");
  std::vector<std::string> texts;
  for (const preview::LegendLine& line : preview::LegendLines(stats, {})) texts.push_back(line.text);
  // The feed of 10 is the way along X, the rapid of 5 the way along Y to the cycle point, and the
  // drilled 2 the depth from Z 0 to -2. None of these numbers may carry a unit here.
  for (const char* text : {"Extents (units not stated)", "Moves: 4", "feed 2, rapid 0, arc 0",
                           "5-axis 0, cycle points 1, holes 1", "feed 10.0", "rapid 5.0", "drilled 2.0 in 1 holes",
                           "no tool: 4 moves, feed 10.0", "not timed: 10.0 of feed without a known feed rate"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

// From 1e9 on, of either sign, a number takes exponent form with three decimals whatever number of
// decimals was asked for. This keeps an absurd coordinate from running across the column;
// 999999999 is still written out.
TEST(Legend, LargeNumbersInExponentForm) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } numbers[] = {
      {1e300, 3, "1.000e+300"}, {-2.5e12, 1, "-2.500e+12"}, {999999999, 0, "999999999"}, {1e9, 1, "1.000e+09"}};
  for (const auto& n : numbers) EXPECT_EQ(preview::FormatNumber(n.value, n.decimals), n.text) << n.value;
  // 1e9 minutes are 16666666.7 hours; 1e300 minutes 1.667e+298 hours.
  EXPECT_EQ(preview::FormatDuration(1e9), "16666667 h");
  EXPECT_EQ(preview::FormatDuration(1e300), "1.667e+298 h");
  // 99999 hours still have the clock form. Past that, the cases above show whole hours first and
  // then an exponent.
  EXPECT_EQ(preview::FormatDuration(99999 * 60.0), "99999:00:00");
}

// Slots count through the colours first and then move on to the next dash pattern, so slot
// kToolColours has the colour index 0 again but dash 1. The set drops duplicates: two slots that
// look alike would make it smaller than the number of slots.
TEST(Legend, FirstTwentyFourToolsHaveTheirOwnColourAndTheNextAPattern) {
  std::set<std::tuple<int, int, int, int>> styles;
  for (int slot = 0; slot < preview::kToolColours * preview::kFeedDashPatterns; ++slot) {
    const preview::LineStyle style = preview::FeedStyle(slot);
    EXPECT_EQ(style.dash, slot / preview::kToolColours) << slot;
    styles.insert({style.colour.r, style.colour.g, style.colour.b, style.dash});
  }
  EXPECT_EQ(styles.size(), static_cast<std::size_t>(preview::kToolColours * preview::kFeedDashPatterns));
  // The colours differ from each other and from the rapid grey and the axis magenta by the red-mean distance.
  const auto distance = [](preview::Rgb a, preview::Rgb b) {
    // The weights of red and blue shift with the mean red of the pair, green keeps 4. Black to
    // white comes to about 765, so the 80 asked for below is roughly a tenth of the full range.
    const double r = (a.r + b.r) / 2.0, dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return std::sqrt((2 + r / 256) * dr * dr + 4 * dg * dg + (2 + (255 - r) / 256) * db * db);
  };
  // The rapid and the axis colour take indices 0 and 1, so in a failure message an index of 2 or
  // more is tool slot index - 2.
  std::vector<preview::Rgb> colours{preview::RapidStyle().colour, preview::ToolAxisStyle().colour};
  for (int slot = 0; slot < preview::kToolColours; ++slot) colours.push_back(preview::ToolColour(slot));
  for (std::size_t i = 0; i < colours.size(); ++i)
    for (std::size_t j = i + 1; j < colours.size(); ++j)
      EXPECT_GE(distance(colours[i], colours[j]), 80) << i << " " << j;
}

// A canvas that draws nothing and remembers where each text was placed and how wide it is, so that
// the legend's fit can be checked without rendering a picture. Swatches are only counted; the
// other calls do nothing.
class PlacedTexts : public preview::ICanvas {
 public:
  void Begin(int, int) override {}
  void ViewFrame(int, const preview::Rect&, std::string_view) override {}
  void Polyline(int, const preview::LineStyle&, std::span<const preview::Vec2>) override {}
  void Marker(int, preview::Rgb, preview::Vec2) override {}
  void Text(preview::Vec2 at, std::string_view text, double size, preview::TextWeight weight) override {
    // The text is copied because a string_view need not outlive the call. The width is measured
    // with the size and weight the legend drew with, otherwise the check of the right edge would
    // mean nothing.
    texts.push_back({std::string(text), at, preview::TextWidth(text, size, weight)});
  }
  void Swatch(preview::Vec2, preview::Vec2, const preview::LineStyle&) override { ++swatches; }
  void End() override {}
  struct Placed {
    std::string text;
    preview::Vec2 at;
    double width;
  };
  std::vector<Placed> texts;
  int swatches = 0;
  // Finds a part of a placed text, so indentation or further words around it do not matter.
  bool Has(const std::string& part) const {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const Placed& p) { return p.text.find(part) != std::string::npos; });
  }
};

// Sixty tools are more than a small column can list in full. Each moves to its own number in X and
// back to 0, which gives the extents 0 to 60 expected below, and INSERT/ supplies a line under
// what was passed over.
TEST(Legend, FitsTheColumnOfEverySizeWithManyTools) {
  std::string apt = "UNITS/MM\nFEDRAT/MMPM,1000\nINSERT/G17\n";
  for (int tool = 1; tool <= 60; ++tool)
    apt += "LOADTL/" + std::to_string(tool) + "\nGOTO/" + std::to_string(tool) + ",0,0\nGOTO/0,0,0\n";
  const preview::ToolpathStatistics stats = previewtest::StatisticsOf(apt);
  preview::LegendFacts facts;
  // The long name and the reason for the arcs give the legend texts that may need wrapping,
  // besides its many rows.
  facts.fileName = "sixty-tools-with-a-rather-long-file-name-that-needs-room.apt";
  facts.arcs.reason = "no dialect words, APT's rule";
  const std::vector<preview::LegendLine> lines = preview::LegendLines(stats, facts);
  for (const auto& [width, height] : {std::pair{640, 480}, {800, 600}, {1620, 1200}}) {
    const preview::PictureLayout layout(width, height, stats.extents());
    const preview::Rect& area = layout.legend();
    PlacedTexts canvas;
    preview::DrawLegend(canvas, area, lines);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    for (const auto& placed : canvas.texts) {
      EXPECT_LE(placed.at.x + placed.width, area.x + area.width) << size << ": " << placed.text;
      EXPECT_LE(placed.at.y, area.y + area.height) << size << ": " << placed.text;
    }
    // What comes after the tools is all there, whatever the size.
    for (const char* text : {"Extents (mm)", "X  0.000  to  60.000", "Estimated time", "Passed over", "INSERT 1"})
      EXPECT_TRUE(canvas.Has(text)) << size << ": " << text;
    // Has to stop the test when nothing was drawn, since back() on an empty vector is undefined.
    ASSERT_FALSE(canvas.texts.empty());
    // Room must come from shortening the tool list, not from cutting off the end of the legend.
    EXPECT_NE(canvas.texts.back().text, "...") << size;
    // Either every tool is listed or the rest are counted.
    EXPECT_TRUE(canvas.swatches >= 60 || canvas.Has("more tools")) << size;
  }
}

// Wrapping may change nothing but the spaces. The last word has 34 characters and no space, so it
// also checks that a word too wide for a line is split and not left to stick out.
TEST(Legend, WrappedTextKeepsEveryWord) {
  const std::string text =
      "DISPLY 2, PPRINT 3, CUTTER 3, COOLNT 3, SET 3, SELECT 3, A_VERY_LONG_WORD_WITHOUT_ANY_BREAK 1";
  const std::vector<std::string> pieces = preview::WrapText(text, 120, 10, preview::TextWeight::Normal);
  ASSERT_GT(pieces.size(), 2u);
  std::string joined;
  for (const std::string& piece : pieces) {
    EXPECT_LE(preview::TextWidth(piece, 10, preview::TextWeight::Normal), 120) << piece;
    joined += piece;
  }
  // A break may swallow the space it falls on, so both sides are compared without spaces; a lost,
  // doubled or reordered letter still shows.
  std::string unspaced = text;
  unspaced.erase(std::remove(unspaced.begin(), unspaced.end(), ' '), unspaced.end());
  joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
  EXPECT_EQ(joined, unspaced);
}

// Keeps just what the cut-off test needs: how many texts came, the last one, and the greatest y.
// As y grows downwards, the greatest y is the lowest text.
class CountingCanvas : public preview::ICanvas {
 public:
  void Begin(int, int) override {}
  void ViewFrame(int, const preview::Rect&, std::string_view) override {}
  void Polyline(int, const preview::LineStyle&, std::span<const preview::Vec2>) override {}
  void Marker(int, preview::Rgb, preview::Vec2) override {}
  void Text(preview::Vec2 at, std::string_view text, double, preview::TextWeight) override {
    last = std::string(text);
    lowest = std::max(lowest, at.y);
    ++texts;
  }
  void Swatch(preview::Vec2, preview::Vec2, const preview::LineStyle&) override {}
  void End() override {}
  int texts = 0;
  double lowest = 0;
  std::string last;
};

// 200 lines of 10.8 px would need 2160 px, far more than the area's 400, even at the smallest
// text. The legend must then stop early and say so with its last text.
TEST(Legend, TooManyLinesEndInAnEllipsisInsideTheArea) {
  std::vector<preview::LegendLine> lines(
      200, preview::LegendLine{preview::LegendLine::Kind::Text, "line", {}, false, false, {}});
  CountingCanvas canvas;
  preview::DrawLegend(canvas, {0, 0, 300, 400}, lines);
  EXPECT_EQ(canvas.last, "...");
  // At the smallest text, 9 px on lines of 10.8 px, (400 - 2 * 16) / 10.8 = 34 rows fit.
  EXPECT_LE(canvas.texts, 35);
  // The lower bound matters as much as the upper one: a legend that gave up after a few lines
  // would also end in an ellipsis inside the area.
  EXPECT_GE(canvas.texts, 30);
  EXPECT_LE(canvas.lowest, 400);
}

}  // namespace

}  // namespace quorlan
