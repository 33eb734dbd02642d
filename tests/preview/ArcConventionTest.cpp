// Which way a CIRCLE/ turns: the dialect detected from the file's words, the
// clockwise convention's sweeps and extents worked out by hand, TIMES turns,
// and --arcs over the detection.

#include <gtest/gtest.h>

#include <numbers>

#include "tests/preview/PreviewTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/preview/read/AptLineJoiner.h"
#include "writers/auxiliary/PartHeader.h"

namespace quorlan {

namespace {

using preview::ArcConvention;
using testsupport::TempDir;
using testsupport::WriteFile;

constexpr double kPi = std::numbers::pi;

preview::ArcDialect Detect(const std::string& apt) {
  preview::DialectDetector detector;
  preview::AptLineJoiner joiner(detector);
  joiner.Feed(apt.data(), apt.size());
  joiner.Finish();
  return detector.Result();
}

TEST(ArcConvention, DetectedFromTheFirstTellingWord) {
  const struct {
    std::string apt;
    ArcConvention convention;
    const char* reason;
  } cases[] = {
      {std::string(writers::kBannerStatement) + "\nCIRCLE/0,0,0,0,0,1,5\n", ArcConvention::CounterClockwise,
       "quorlan's header line (line 1)"},
      {"$$ made by hand\nTOOL PATH/CONTOUR,TOOL,EM10\n", ArcConvention::Clockwise, "TOOL PATH/ (line 2)"},
      {"MSYS/0,0,0,1,0,0,0,1,0\n", ArcConvention::Clockwise, "MSYS/ (line 1)"},
      {"PARTNO/X\nLOAD/TOOL,3\n", ArcConvention::Clockwise, "LOAD/TOOL (line 2)"},
      {"CIRCLE/0,0,0,0,0,1,10,0.01,0.5,10,0\n", ArcConvention::Clockwise, "CIRCLE/ with 11 values (line 1)"},
      {"CIRCLE/0,0,0,0,0,1,10\nGOTO/1,2,3\n", ArcConvention::CounterClockwise, "7-value CIRCLE/ only"},
      {"GOTO/1,2,3\n", ArcConvention::CounterClockwise, "no dialect words, APT's rule"},
      // LOAD/ of something else is no tool change of that dialect.
      {"LOAD/PART,1\n", ArcConvention::CounterClockwise, "no dialect words, APT's rule"},
  };
  for (const auto& c : cases) {
    const preview::ArcDialect dialect = Detect(c.apt);
    EXPECT_EQ(dialect.convention, c.convention) << c.apt;
    EXPECT_EQ(dialect.reason, c.reason) << c.apt;
  }
}

// From (10,0,0) to 120 degrees on a circle of radius 10 about the origin; the
// axis (0,0,-1) is given for clockwise motion, so the tool turns clockwise
// about -Z: counter-clockwise seen from the top, the short way, through 90
// degrees (Y 10) but not 180 (X -10).
const std::string kClockwiseFile =
    "TOOL PATH/CONTOUR,TOOL,EM10\n"
    "LOAD/TOOL,1\n"
    "FEDRAT/MMPM,600\n"
    "GOTO/10,0,0\n"
    "CIRCLE/0,0,0,0,0,-1,10,0.01,0.5,10,0\n"
    "GOTO/-5,8.660254037844386,0\n";

TEST(ArcConvention, ElevenValueClockwiseArcSweepsAsTheFileSays) {
  const preview::ToolpathStatistics stats = previewtest::StatisticsOf(kClockwiseFile, {ArcConvention::Clockwise});
  EXPECT_NEAR(stats.feedLength(), 10 * 2 * kPi / 3, 1e-9);
  EXPECT_NEAR(stats.extents().min.x, -5, 1e-9);
  EXPECT_NEAR(stats.extents().max.x, 10, 1e-9);
  EXPECT_NEAR(stats.extents().min.y, 0, 1e-9);
  EXPECT_NEAR(stats.extents().max.y, 10, 1e-9);
  // Read the other way it would be the long way round, 240 degrees.
  const preview::ToolpathStatistics wrong =
      previewtest::StatisticsOf(kClockwiseFile, {ArcConvention::CounterClockwise});
  EXPECT_NEAR(wrong.feedLength(), 10 * 4 * kPi / 3, 1e-9);
  EXPECT_NEAR(wrong.extents().min.y, -10, 1e-9);
}

TEST(ArcConvention, PreviewDetectsTheDialectAndSaysSoUnlessTold) {
  TempDir dir;
  WriteFile(dir / "cw.cls", kClockwiseFile);
  preview::PreviewRequest request;
  request.inputPath = (dir / "cw.cls").string();
  const previewtest::SvgPreview detected = previewtest::DrawSvg(request);
  EXPECT_NEAR(detected.summary.stats.feedLength(), 10 * 2 * kPi / 3, 1e-9);
  const previewtest::ParsedSvg svg = previewtest::ParseSvg(detected.text);
  EXPECT_TRUE(previewtest::HasText(svg, "arcs clockwise about the CIRCLE/ axis"));
  // Its one arc follows no straight move: the dialect's words decide.
  EXPECT_TRUE(previewtest::HasText(svg, "no arc after a straight move"));
  EXPECT_TRUE(previewtest::HasText(svg, "from TOOL PATH/ (line 1)"));
  ASSERT_EQ(detected.summary.stats.tools().size(), 1u);
  EXPECT_EQ(detected.summary.stats.tools()[0].number, 1);

  request.arcs = ArcConvention::CounterClockwise;
  const previewtest::SvgPreview told = previewtest::DrawSvg(request);
  EXPECT_NEAR(told.summary.stats.feedLength(), 10 * 4 * kPi / 3, 1e-9);
  EXPECT_TRUE(previewtest::HasText(previewtest::ParseSvg(told.text), "as asked (--arcs)"));
}

TEST(ArcConvention, TimesMakesAHelixOfThatManyTurns) {
  // From (10,0,0) down to (10,0,-6) in three turns: 6 pi about, 6 down.
  const preview::ToolpathStatistics stats = previewtest::StatisticsOf(
      "GOTO/10,0,0\nCIRCLE/0,0,0,0,0,-1,10,0.01,0.5,10,0,TIMES,3\nGOTO/10,0,-6\n", {ArcConvention::Clockwise});
  EXPECT_NEAR(stats.feedLength(), std::hypot(6 * kPi * 10, 6.0), 1e-9);
  EXPECT_NEAR(stats.extents().min.x, -10, 1e-9);
  EXPECT_NEAR(stats.extents().min.y, -10, 1e-9);
  EXPECT_NEAR(stats.extents().min.z, -6, 1e-12);
  // One turn, and a partial arc with TIMES,2: its sweep and one turn more.
  EXPECT_NEAR(previewtest::StatisticsOf("GOTO/10,0,0\nCIRCLE/0,0,0,0,0,1,10,TIMES,1\nGOTO/10,0,0\n").feedLength(),
              20 * kPi, 1e-9);
  EXPECT_NEAR(previewtest::StatisticsOf("GOTO/10,0,0\nCIRCLE/0,0,0,0,0,1,10,TIMES,2\nGOTO/0,10,0\n").feedLength(),
              10 * (kPi / 2 + 2 * kPi), 1e-9);
}

}  // namespace

}  // namespace quorlan
