// The grid, scale bar and axis triad of each view, and the cutting of
// polylines to a view before they are painted.

#include <gtest/gtest.h>

#include <vector>

#include "tests/preview/PreviewTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/preview/picture/PictureLayout.h"
#include "tools/preview/picture/SegmentClip.h"
#include "tools/preview/picture/ViewGuides.h"

namespace quorlan {

namespace {

TEST(ViewGuides, RoundSteps) {
  const struct {
    double minimum, step;
  } cases[] = {{0.3, 0.5}, {1, 1}, {1.1, 2}, {2.5, 5}, {7, 10}, {60, 100}, {0.0012, 0.002}, {3e299, 5e299}};
  for (const auto& c : cases) EXPECT_NEAR(preview::RoundStep(c.minimum), c.step, c.step * 1e-12) << c.minimum;
  EXPECT_EQ(preview::RoundStep(0), 0);
  EXPECT_EQ(preview::RoundStep(-1), 0);
}

TEST(ViewGuides, GridLinesLieOneStepApartOnRoundCoordinates) {
  // A 100 mm square: its corners lie on grid lines, the scale bar is one step long and says so.
  testsupport::TempDir dir;
  testsupport::WriteFile(dir / "square.apt",
                         "UNITS/MM\nGOTO/0,0,0\nGOTO/100,0,0\nGOTO/100,100,-10\nGOTO/0,100,-10\nGOTO/0,0,0\n");
  preview::PreviewRequest request;
  request.inputPath = (dir / "square.apt").string();
  const previewtest::SvgPreview drawn = previewtest::DrawSvg(request, {1200, 900});
  const previewtest::ParsedSvg svg = previewtest::ParseSvg(drawn.text);
  const previewtest::PixelBox square = previewtest::BoxOf(svg, preview::kTopView, "feed");
  const double scale = square.width() / 100;
  const double step = preview::RoundStep(60 / scale);
  std::vector<double> columns;
  int scaleBars = 0;
  for (const auto& path : svg.paths) {
    if (path.view == preview::kTopView && path.lineClass == "grid" && path.points[0].x == path.points[1].x)
      columns.push_back(path.points[0].x);
    if (path.lineClass == "guide" && path.points.size() == 4) {
      ++scaleBars;
      EXPECT_NEAR(path.points[2].x - path.points[1].x, step * scale, 0.15);
    }
  }
  ASSERT_GE(columns.size(), 3u);
  for (std::size_t i = 1; i < columns.size(); ++i) EXPECT_NEAR(columns[i] - columns[i - 1], step * scale, 0.15);
  // X 0 and X 100 are multiples of the step (10, 20 or 50 here): both square edges lie on a grid line.
  for (double edge : {square.minX, square.maxX}) {
    bool onLine = false;
    for (double x : columns) onLine = onLine || std::abs(x - edge) < 0.15;
    EXPECT_TRUE(onLine) << edge;
  }
  EXPECT_EQ(scaleBars, 3);  // top, front, side
  char label[32];
  std::snprintf(label, sizeof label, "%g mm", step);
  EXPECT_TRUE(previewtest::HasText(svg, label));
  EXPECT_TRUE(previewtest::HasText(svg, std::string("grid and scale bar ") + label));
  // The triad: X and Y in the top view, all three in the isometric view; nine letters over the four views.
  int letters = 0;
  for (const std::string& text : svg.texts) letters += text == "X" || text == "Y" || text == "Z";
  EXPECT_EQ(letters, 2 + 3 + 2 + 2);
}

TEST(ViewGuides, PartFarFromTheOriginEndsWell) {
  // A 1 mm part at X 1e20 (where a grid's step numbers would be beyond a
  // double's units digit), and the same with a move out to 1e300.
  testsupport::TempDir dir;
  const struct {
    const char* apt;
    std::uint64_t moves;
    const char* extents;
  } cases[] = {
      {"GOTO/1e20,0,0\nGOTO/1e20,1,1\n", 2, "X  1.000e+20  to  1.000e+20"},
      {"GOTO/1e20,0,0\nGOTO/1e20,1,1\nGOTO/1e300,-1e300,0\n", 3, "X  1.000e+20  to  1.000e+300"},
  };
  for (const auto& c : cases) {
    testsupport::WriteFile(dir / "far.apt", c.apt);
    preview::PreviewRequest request;
    request.inputPath = (dir / "far.apt").string();
    const previewtest::SvgPreview drawn = previewtest::DrawSvg(request);
    EXPECT_EQ(drawn.summary.stats.counts().feed, c.moves);
    EXPECT_TRUE(previewtest::HasText(previewtest::ParseSvg(drawn.text), c.extents)) << c.apt;
  }
}

TEST(SegmentClip, PartsInsideTheRectangle) {
  const preview::Rect r{0, 0, 100, 50};
  const struct {
    preview::Vec2 a, b;
    bool visible;
    preview::Vec2 clippedA, clippedB;
  } cases[] = {
      {{10, 10}, {20, 20}, true, {10, 10}, {20, 20}},    {{-100, 25}, {200, 25}, true, {0, 25}, {100, 25}},
      {{50, -50}, {50, 100}, true, {50, 0}, {50, 50}},   {{-10, -10}, {-5, 60}, false, {}, {}},
      {{-50, 0}, {50, 100}, true, {-0.0, 50}, {0, 50}},  // touches the corner (0,50)
      {{150, 60}, {-50, -40}, true, {100, 35}, {30, 0}},
  };
  for (const auto& c : cases) {
    preview::Vec2 a = c.a, b = c.b;
    EXPECT_EQ(preview::ClipSegment(a, b, r), c.visible) << c.a.x << "," << c.a.y;
    if (!c.visible) continue;
    EXPECT_NEAR(a.x, c.clippedA.x, 1e-9);
    EXPECT_NEAR(a.y, c.clippedA.y, 1e-9);
    EXPECT_NEAR(b.x, c.clippedB.x, 1e-9);
    EXPECT_NEAR(b.y, c.clippedB.y, 1e-9);
  }
}

TEST(SegmentClip, PolylineLeavingAndComingBackGivesTwoRuns) {
  const preview::Vec2 points[] = {{10, 10}, {20, 10}, {200, 10}, {200, 40}, {20, 40}, {10, 40}};
  preview::PolylineClipper clipper;
  std::vector<std::vector<preview::Vec2>> runs;
  clipper.Clip(points, {0, 0, 100, 50},
               [&](std::span<const preview::Vec2> run) { runs.emplace_back(run.begin(), run.end()); });
  ASSERT_EQ(runs.size(), 2u);
  ASSERT_EQ(runs[0].size(), 3u);
  EXPECT_DOUBLE_EQ(runs[0][2].x, 100);
  ASSERT_EQ(runs[1].size(), 3u);
  EXPECT_DOUBLE_EQ(runs[1][0].x, 100);
  EXPECT_DOUBLE_EQ(runs[1][2].x, 10);
}

}  // namespace

}  // namespace quorlan
