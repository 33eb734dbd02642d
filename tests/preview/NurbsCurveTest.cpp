// NURBS curves: the curve itself (a rational quarter circle, a cubic Bezier
// arch), knots and weights that do not fit, and the three statement forms
// read into a curve move with its extents and length.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/preview/PreviewTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/preview/model/NurbsCurve.h"
#include "tools/preview/picture/PictureLayout.h"

namespace quorlan {

namespace {

using preview::CurveData;
using preview::NurbsCurve;

constexpr double kPi = std::numbers::pi;
const double kHalfRoot2 = std::sqrt(0.5);

// Three points and order 3 need 3 + 3 = 6 knots. Repeating each end knot three times makes the
// curve start and end exactly on its outer control points.
CurveData QuarterCircle() {
  // Order 3 with the middle weight cos(45 degrees): exactly a circle of radius 10.
  return {3, true, {0, 0, 0, 1, 1, 1}, {{{10, 0, 0}, 1}, {{10, 10, 0}, kHalfRoot2}, {{0, 10, 0}, 1}}};
}

TEST(NurbsCurve, RationalQuarterCircleLiesOnItsCircle) {
  const auto curve = NurbsCurve::From(QuarterCircle());
  ASSERT_TRUE(curve.has_value());
  EXPECT_EQ(curve->order(), 3);
  EXPECT_TRUE(curve->knotsAsGiven());
  // Each sample is computed on the curve itself, so it keeps the radius to rounding error; only
  // the chords between samples cut inside the circle.
  for (const Vector3& p : curve->samples()) EXPECT_NEAR(std::hypot(p.x, p.y), 10, 1e-9);
  // A quarter of the circumference of radius 10 is 2 * pi * 10 / 4 = 5 * pi, about 15.708.
  EXPECT_NEAR(curve->length(), 5 * kPi, 1e-3);  // a polyline of many chords: a little short
  EXPECT_LT(curve->length(), 5 * kPi);
  preview::Box3 box;
  curve->AddTo(box);
  EXPECT_NEAR(box.max.x, 10, 1e-12);
  EXPECT_NEAR(box.max.y, 10, 1e-12);
  EXPECT_NEAR(box.min.x, 0, 1e-12);
}

TEST(NurbsCurve, CubicArchPeaksAtThreeQuartersOfItsControlHeight) {
  // A Bezier (0,0) (0,10) (10,10) (10,0): at t = 1/2, (1 + 3 + 3 * 10 ... ) / 8: x 5, y 7.5.
  const auto curve =
      NurbsCurve::From({4, false, {0, 0, 0, 0, 1, 1, 1, 1}, {{{0, 0, 0}}, {{0, 10, 0}}, {{10, 10, 0}}, {{10, 0, 0}}}});
  ASSERT_TRUE(curve.has_value());
  const auto& samples = curve->samples();
  // The middle sample is at t = 1/2 only while the samples are evenly spaced in t and odd in
  // number. There the four points weigh 1/8, 3/8, 3/8 and 1/8: x = (30 + 10) / 8 = 5 and y = (30 +
  // 30) / 8 = 7.5.
  const Vector3 middle = samples[samples.size() / 2];
  EXPECT_NEAR(middle.x, 5, 1e-9);
  EXPECT_NEAR(middle.y, 7.5, 1e-9);
  preview::Box3 box;
  curve->AddTo(box);
  // The box follows the curve and not its control points, which reach up to y 10.
  EXPECT_NEAR(box.max.y, 7.5, 1e-9);
}

// Knots that fit have a count of points plus order, so the order can be had from the counts: 4
// knots for 2 points give order 2, though the header says 9. Two knots for five points fit no such
// order; the header's 4 stays and the knots are replaced. Bad weights leave the knots as given.
TEST(NurbsCurve, WhatDoesNotFitIsReplacedSoTheCurveStillJoinsItsEnds) {
  const struct {
    const char* name;
    CurveData data;
    int order;
    bool knotsAsGiven;
  } cases[] = {
      {"too few knots",
       {4, false, {0, 1}, {{{0, 0, 0}}, {{1, 2, 0}}, {{3, 2, 0}}, {{4, 0, 0}}, {{5, 1, 0}}}},
       4,
       false},
      {"knots that go back", {3, false, {0, 0, 0, 1, 0.5, 1}, {{{0, 0, 0}}, {{1, 2, 0}}, {{4, 0, 0}}}}, 3, false},
      {"order from the counts, not the header", {9, false, {0, 0, 1, 1}, {{{0, 0, 0}}, {{4, 0, 0}}}}, 2, true},
      {"no header order, two points", {0, false, {}, {{{0, 0, 0}}, {{4, 0, 0}}}}, 2, false},
      {"weights of zero count as 1",
       {3, true, {0, 0, 0, 1, 1, 1}, {{{0, 0, 0}, 0}, {{1, 2, 0}, -1}, {{4, 0, 0}, 0}}},
       3,
       true},
  };
  for (const auto& c : cases) {
    const auto curve = NurbsCurve::From(c.data);
    ASSERT_TRUE(curve.has_value()) << c.name;
    EXPECT_EQ(curve->order(), c.order) << c.name;
    EXPECT_EQ(curve->knotsAsGiven(), c.knotsAsGiven) << c.name;
    // Replaced knots must still hold the curve to its outer control points, or it would no longer
    // meet the moves before and after it.
    const Vector3 first = c.data.points.front().at, last = c.data.points.back().at;
    EXPECT_NEAR(Distance(curve->start(), first), 0, 1e-9) << c.name;
    EXPECT_NEAR(Distance(curve->end(), last), 0, 1e-9) << c.name;
  }
  // A single point makes no curve, and the caller gets an empty optional.
  EXPECT_FALSE(NurbsCurve::From({4, false, {0, 0, 1, 1}, {{{1, 1, 1}}}}).has_value());
}

// The same quarter circle in three spellings must give the same counts, length and extents. No
// statement closes the curve; the GOTO after the last control point does.
TEST(NurbsCurve, StatementFormsBecomeOneCurveMove) {
  const std::string quarter = "KNOT/0\nKNOT/0\nKNOT/0\nKNOT/1\nKNOT/1\nKNOT/1\n";
  const struct {
    const char* name;
    std::string apt;
  } cases[] = {
      {"NCURV/ with CTRLPT/",
       "NCURV/3,3,0,1,RTNL\n" + quarter + "CTRLPT/10,0,0,1,0\nCTRLPT/10,10,0,0.7071067812,0\nCTRLPT/0,10,0,1,0\n"},
      {"NMXCRV/ with CTRLMX/",
       "NMXCRV/3,3,0,1,RTNL\n" + quarter +
           "CTRLMX/10,0,0,1,0,0,0,1\nCTRLMX/10,10,0,0.7071067812,0,0,0,1\nCTRLMX/0,10,0,1,0,0,0,1\n"},
      {"NURBS/ with knots on one line and CNTRL/",
       "NURBS/ORDER,3\nKNOT/0,0,0,1,1,1\nCNTRL/10,0,0,1\nCNTRL/10,10,0,0.7071067812\nCNTRL/0,10,0,1\n"},
  };
  for (const auto& c : cases) {
    // From (10,0,-5) down to the curve's start, along it, then a GOTO to its end (no length).
    const preview::ToolpathStatistics stats =
        previewtest::StatisticsOf("GOTO/10,0,-5\n" + c.apt + "GOTO/0,10,0\nEND\n");
    EXPECT_EQ(stats.counts().curve, 1u) << c.name;
    // The two feeds are the GOTOs. The 5 mm from (10,0,-5) to the curve's start are no move of
    // their own, yet they count in the feed length.
    EXPECT_EQ(stats.counts().feed, 2u) << c.name;
    EXPECT_NEAR(stats.feedLength(), 5 + 5 * kPi, 1e-3) << c.name;
    EXPECT_NEAR(stats.extents().max.x, 10, 1e-9) << c.name;
    EXPECT_NEAR(stats.extents().max.y, 10, 1e-9) << c.name;
    EXPECT_NEAR(stats.extents().min.z, -5, 1e-9) << c.name;
    std::vector<std::string> words;
    for (const auto& w : stats.passedOver()) words.push_back(w.word);
    // END alone may be left over: a knot or control point statement that was not read into the
    // curve would appear here as well.
    EXPECT_EQ(words, std::vector<std::string>{"END"}) << c.name;
  }
}

// With no position before the curve there is nothing to join its start to, so no line may lead to
// it from the origin or elsewhere.
TEST(NurbsCurve, FileThatOpensWithACurveDrawsOnlyTheCurve) {
  testsupport::TempDir dir;
  testsupport::WriteFile(
      dir / "curve.apt",
      "NURBS/ORDER,3\nKNOT/0,0,0,1,1,1\nCNTRL/10,0,0,1\nCNTRL/10,10,0,0.7071067812\nCNTRL/0,10,0,1\n");
  preview::PreviewRequest request;
  request.inputPath = (dir / "curve.apt").string();
  const previewtest::SvgPreview drawn = previewtest::DrawSvg(request);
  EXPECT_EQ(drawn.summary.stats.counts().curve, 1u);
  // The quarter circle alone: as wide as it is high in the top view, and every point on its circle.
  const previewtest::ParsedSvg svg = previewtest::ParseSvg(drawn.text);
  const previewtest::PixelBox top = previewtest::BoxOf(svg, preview::kTopView, "feed");
  // Stops the test if no feed line was found or the drawing is tiny, where the pixel tolerances
  // below would prove little.
  ASSERT_GT(top.width(), 100);
  EXPECT_NEAR(top.width(), top.height(), 0.2);
  // The circle's centre is at X 0, Y 0, the lower left corner of the quarter. SVG's y grows
  // downwards, so that corner is minX with maxY, and the width of the box is the radius in pixels.
  const preview::Vec2 centre{top.minX, top.maxY};
  for (const auto& path : svg.paths) {
    if (path.view != preview::kTopView || path.lineClass != "feed") continue;
    for (const preview::Vec2& p : path.points) EXPECT_NEAR(Length(p - centre), top.width(), 0.3);
  }
}

// The first KNOT/ comes before a curve has been opened. The first NCURV/ gets one control point
// before the GOTO ends it, the second gets none before the file ends, which makes the count of 2
// below.
TEST(NurbsCurve, CurvePartsOutsideACurveAndTooFewPointsArePassedOver) {
  const preview::ToolpathStatistics stats =
      previewtest::StatisticsOf("KNOT/0\nNCURV/4,1,0,1\nCTRLPT/1,2,3,1,0\nGOTO/0,0,0\nNCURV/65535,0,-0.125,2\n");
  std::vector<std::string> words;
  for (const auto& w : stats.passedOver()) words.push_back(w.word);
  EXPECT_EQ(words, (std::vector<std::string>{"KNOT (OUTSIDE A CURVE)", "CURVE (FEWER THAN TWO POINTS)"}));
  EXPECT_EQ(stats.passedOver()[1].count, 2u);
  EXPECT_EQ(stats.counts().curve, 0u);
}

}  // namespace

}  // namespace quorlan
