// The SVG picture read back: the drawn paths span the file's extents at one
// scale in the three flat views, the arc is drawn on its circle and on the
// side its direction says, rapids are dashed, tool-axis strokes point along
// the axis, and the legend states the figures of the file.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/preview/PreviewTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/preview/picture/PictureLayout.h"

namespace quorlan {

namespace {

using previewtest::BoxOf;
using previewtest::HasText;
using previewtest::ParsedSvg;
using previewtest::ParseSvg;
using previewtest::PixelBox;
using testsupport::TempDir;
using testsupport::WriteFile;

// Feed: plunge 10, 100 along X, a half circle about (100,50) radius 50 that
// bulges to X 150, 100 back along -X; rapids up 50 and a 5-axis part with the
// axes (0,0,1) and (0,0.6,0.8).
const std::string kPlate =
    "PARTNO/TEST PLATE\nUNITS/MM\nLOADTL/1\nSPINDL/RPM,1000,CLW\nRAPID\nGOTO/0,0,10\nFEDRAT/MMPM,100\n"
    "GOTO/0,0,0\nGOTO/100,0,0\nCIRCLE/100,50,0,0,0,1,50\nGOTO/100,100,0\nFEDRAT/IPR,0.1\nGOTO/0,100,0\n"
    "RAPID\nGOTO/0,100,50\nCOOLNT/ON\nINSERT/M8\nLOADTL/2\nMULTAX/ON\nGOTO/0,100,0,0,0,1\nGOTO/0,0,0,0,0.6,0.8\n"
    "COOLNT/OFF\nRAPD1/\nGOTO/0,0,20\nRAPD0/\n";

class SvgPreview : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_ / "plate.apt", kPlate);
    preview::PreviewRequest request;
    request.inputPath = (dir_ / "plate.apt").string();
    svgText_ = previewtest::DrawSvg(request, {1200, 900}).text;
    svg_ = ParseSvg(svgText_);
  }

  /// Feed and rapid paths together: everything but the axis strokes.
  PixelBox PathBox(int view) const {
    PixelBox box = BoxOf(svg_, view, "feed");
    const PixelBox rapid = BoxOf(svg_, view, "rapid");
    if (rapid.width() >= 0) {
      box.Add({rapid.minX, rapid.minY});
      box.Add({rapid.maxX, rapid.maxY});
    }
    return box;
  }

  TempDir dir_;
  std::string svgText_;
  ParsedSvg svg_;
};

constexpr double kPixel = 0.3;  // rounding to tenths plus the arc's quarter-pixel chords

TEST_F(SvgPreview, PictureHasTheRequestedSizeAndIsWellFormed) {
  EXPECT_EQ(svg_.width, 1200);
  EXPECT_EQ(svg_.height, 900);
  EXPECT_EQ(svgText_.rfind("</svg>\n"), svgText_.size() - 7);
}

TEST_F(SvgPreview, FlatViewsSpanTheExtentsAtOneScale) {
  const PixelBox top = PathBox(preview::kTopView);
  const PixelBox front = PathBox(preview::kFrontView);
  const PixelBox side = PathBox(preview::kSideView);
  const double scale = top.width() / 150;  // X 0..150 with the arc's bulge
  ASSERT_GT(scale, 1);
  EXPECT_NEAR(top.height(), 100 * scale, kPixel);   // Y 0..100
  EXPECT_NEAR(front.width(), 150 * scale, kPixel);  // X
  EXPECT_NEAR(front.height(), 50 * scale, kPixel);  // Z 0..50
  EXPECT_NEAR(side.width(), 100 * scale, kPixel);   // Y
  EXPECT_NEAR(side.height(), 50 * scale, kPixel);   // Z
  // Top above front share their X; front and side share their Z.
  EXPECT_NEAR(top.minX, front.minX, kPixel);
  EXPECT_NEAR(front.minY, side.minY, kPixel);
}

TEST_F(SvgPreview, ArcLiesOnItsCircleAndBulgesTheWayItTurns) {
  const PixelBox top = PathBox(preview::kTopView);
  const double scale = top.width() / 150;
  // Pixels of the part's point: y runs down the picture.
  const auto pixel = [&](double x, double y) { return preview::Vec2{top.minX + x * scale, top.maxY - y * scale}; };
  const preview::Vec2 centre = pixel(100, 50);
  int onArc = 0;
  double rightmost = 0;
  for (const auto& path : svg_.paths) {
    if (path.view != preview::kTopView || path.lineClass != "feed") continue;
    for (const preview::Vec2& p : path.points) {
      if (p.x <= centre.x + kPixel) continue;  // the straight lines end at X 100
      ++onArc;
      EXPECT_NEAR(Length(p - centre), 50 * scale, kPixel);
      rightmost = std::max(rightmost, p.x);
    }
  }
  EXPECT_GT(onArc, 10);
  EXPECT_NEAR(rightmost, pixel(150, 0).x, kPixel);
}

TEST_F(SvgPreview, RapidsAreDashedGreyAndToolsHaveTheirColours) {
  // Every rapid of the plate is vertical: seen from the top they have no length.
  for (int view = 0; view < preview::kViewCount; ++view) {
    int rapid = 0, toolOne = 0, toolTwo = 0;
    for (const auto& path : svg_.paths) {
      if (path.view != view) continue;
      if (path.lineClass == "rapid") {
        ++rapid;
        EXPECT_EQ(path.colour, "#909090");
      }
      if (path.lineClass == "feed" && path.colour == "#1f77b4") ++toolOne;
      if (path.lineClass == "feed" && path.colour == "#d62728") ++toolTwo;
    }
    EXPECT_EQ(rapid > 0, view != preview::kTopView) << "view " << view;
    EXPECT_GT(toolOne, 0) << "view " << view;
    EXPECT_GT(toolTwo, 0) << "view " << view;
  }
  EXPECT_NE(svgText_.find(".rapid{stroke-width:1;stroke-dasharray:"), std::string::npos);
}

TEST_F(SvgPreview, ToolAxisStrokesPointAlongTheAxis) {
  std::vector<previewtest::SvgPath> strokes;
  for (const auto& path : svg_.paths)
    if (path.view == preview::kSideView && path.lineClass == "axis") strokes.push_back(path);
  ASSERT_EQ(strokes.size(), 2u);  // both 5-axis moves, since there are few
  const auto direction = [](const previewtest::SvgPath& stroke) { return stroke.points[1] - stroke.points[0]; };
  const double length = Length(direction(strokes[0]));
  EXPECT_GT(length, 10);
  EXPECT_LE(length, 24.1);
  EXPECT_NEAR(Length(direction(strokes[1])), length, kPixel);
  // (0,0,1): straight up the picture.
  EXPECT_NEAR(direction(strokes[0]).x, 0, kPixel);
  EXPECT_NEAR(direction(strokes[0]).y, -length, kPixel);
  // (0,0.6,0.8): the side view shows Y to the right and Z up.
  EXPECT_NEAR(direction(strokes[1]).x, 0.6 * length, kPixel);
  EXPECT_NEAR(direction(strokes[1]).y, -0.8 * length, kPixel);
  // Strokes start at the move's end point: (0,0,0) is the side view's lower left corner.
  const PixelBox side = PathBox(preview::kSideView);
  EXPECT_NEAR(strokes[1].points[0].x, side.minX, kPixel);
  EXPECT_NEAR(strokes[1].points[0].y, side.maxY, kPixel);
}

TEST_F(SvgPreview, LegendStatesTheFiguresOfTheFile) {
  for (const char* text :
       {"plate.apt", "PARTNO/TEST PLATE", "T1: 6 moves, feed 367.1 mm", "T2: 3 moves, feed 150.0 mm",
        "X  0.000  to  150.000", "Y  0.000  to  100.000", "Z  0.000  to  50.000", "Moves: 9", "feed 5, rapid 3, arc 1",
        "5-axis 2, cycle points 0", "feed 517.1 mm", "rapid 70.0 mm", "Estimated time 0:05:11",
        "feed 0:05:10 from FEDRAT/", "rapid 0:00:00 at an assumed 10000 mm/min", "INSERT 1"})
    EXPECT_TRUE(HasText(svg_, text)) << text;
}

TEST(SvgPreviewBounds, TextFromTheFileStaysEscapedWellFormedText) {
  // A part name with markup, a control character and bytes that are not UTF-8 (Latin-1 "é").
  TempDir dir;
  WriteFile(dir / "name.apt", std::string("PARTNO/<b>&\"x\"\x01 caf\xe9 \xc3\xa9t\xc3\n") + "GOTO/0,0,0\nGOTO/1,1,1\n");
  preview::PreviewRequest request;
  request.inputPath = (dir / "name.apt").string();
  const std::string text = previewtest::DrawSvg(request).text;
  EXPECT_NE(text.find(">PARTNO/&lt;b&gt;&amp;&quot;x&quot; caf? \xc3\xa9t?</text>"), std::string::npos);
  EXPECT_EQ(text.find('\x01'), std::string::npos);
  EXPECT_EQ(text.find("<b>"), std::string::npos);
}

TEST(SvgPreviewBounds, MillionsOfTinyStepsDrawAsAFewSegments) {
  // 200000 steps of 0.5 um along a line with a wobble of 10 and 20 nm, far below a pixel.
  std::string apt = "UNITS/MM\nFEDRAT/MMPM,1000\n";
  apt.reserve(200000 * 40);
  for (int i = 0; i <= 200000; ++i)
    apt += "GOTO/" + std::to_string(i * 0.0005) + "," + std::to_string((i % 3) * 1e-5) + ",0\n";
  apt += "GOTO/100,50,0\n";
  TempDir dir;
  WriteFile(dir / "line.apt", apt);
  preview::PreviewRequest request;
  request.inputPath = (dir / "line.apt").string();
  const auto drawn = previewtest::DrawSvg(request);
  EXPECT_EQ(drawn.summary.stats.counts().feed, 200002u);
  EXPECT_NEAR(drawn.summary.stats.feedLength(), 100 + 50, 0.05);  // the wobble adds 0.04
  const ParsedSvg svg = ParseSvg(drawn.text);
  std::size_t points = 0;
  for (const auto& path : svg.paths)
    if (path.view >= 0 && (path.lineClass == "feed" || path.lineClass == "rapid")) points += path.points.size();
  EXPECT_LE(points, 4u * 3u);  // two segments in each view at most
  EXPECT_LT(drawn.text.size(), 20000u);
}

}  // namespace

}  // namespace quorlan
