// The legend's number formats, its lines for a file with what cannot be
// timed, and its cut-off when the picture is too short for all of it.

#include <gtest/gtest.h>

#include "tests/preview/PreviewTestSupport.h"
#include "tools/preview/Legend.h"
#include "tools/preview/LegendDrawing.h"

namespace {

TEST(Legend, DurationsAndNumbers) {
  const struct {
    double minutes;
    const char* text;
  } durations[] = {{0, "0:00:00"}, {62.05, "1:02:03"}, {0.5, "0:00:30"}, {-3, "0:00:00"}, {1440, "24:00:00"}};
  for (const auto& d : durations) EXPECT_EQ(preview::FormatDuration(d.minutes), d.text) << d.minutes;
  EXPECT_EQ(preview::FormatNumber(-0.0001, 3), "0.000");
  EXPECT_EQ(preview::FormatNumber(-1.25, 1), "-1.2");
  EXPECT_EQ(preview::FormatNumber(150, 3), "150.000");
}

TEST(Legend, SaysWhatIsNotTimedAndWhatWasPassedOver) {
  const preview::ToolpathStatistics stats = previewtest::StatisticsOf(
      "UNITS/INCH\nGOTO/0,0,0\nGOTO/3,4,0\nCYCLE/DRILL,FEDTO,-1\nGOTO/3,0,0\nCYCLE/OFF\nINSERT/G17\nG04 P1\n");
  preview::LegendFacts facts;
  facts.fileName = "holes.apt";
  facts.truncatedStatements = 2;
  std::vector<std::string> texts;
  for (const preview::LegendLine& line : preview::LegendLines(stats, facts)) texts.push_back(line.text);
  const auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
  EXPECT_TRUE(has("Extents (in)"));
  EXPECT_TRUE(has("not timed: 5.0 in of feed without a known feed rate"));
  EXPECT_TRUE(has("rapid 0:00:01 at an assumed 10000 mm/min (393.7 in/min)"));
  // The hole at (3,0,0) down to FEDTO -1 is drilled without a feed in the CYCLE/ or a FEDRAT/.
  EXPECT_TRUE(has("not timed: 1.0 in drilled without a known feed"));
  EXPECT_TRUE(has("not timed: the cycles' retracts, pecks and dwells"));
  EXPECT_TRUE(has("INSERT 1, G04 1, cut overlong statements 2"));
  EXPECT_TRUE(has("no tool: 3 moves, feed 5.0 in"));
}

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

TEST(Legend, TooManyLinesEndInAnEllipsisInsideTheArea) {
  std::vector<preview::LegendLine> lines(
      200, preview::LegendLine{preview::LegendLine::Kind::kText, "line", {}, false, false, {}});
  CountingCanvas canvas;
  preview::DrawLegend(canvas, {0, 0, 300, 400}, lines);
  EXPECT_EQ(canvas.last, "...");
  EXPECT_LT(canvas.texts, 30);
  EXPECT_LE(canvas.lowest, 400);
}

}  // namespace
