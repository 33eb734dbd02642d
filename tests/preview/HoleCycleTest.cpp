// Hole cycles: each cycle point drills to the CYCLE/'s FEDTO depth, which the
// extents reach, the picture draws and the time counts at the cycle's feed;
// the rest of the cycle is stated, not timed.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/preview/PreviewTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"
#include "tools/preview/picture/PictureLayout.h"
#include "tools/preview/read/AptLineJoiner.h"

namespace quorlan {

namespace {

// APT texts with hole cycles are checked at three levels: the totals of ToolpathStatistics, the
// single moves the interpreter sends to a sink, and the SVG drawn from the example part. A cycle
// point's move ends at the point, and its hole goes on from there to the bottom. Hole length and
// time are kept in the statistics' holes(), apart from the rapid travel between the points. The
// same rule for heights holds in each test: a FEDTO or RTRCTO on the wrong side of the point is
// taken as a distance from it.
TEST(HoleCycle, DepthLengthAndTimeOfEachCase) {
  const struct {
    const char* name;
    std::string apt;
    std::uint64_t holes;
    // Length adds up the depths, and minutes divides them by the feed in force. The second case
    // drills 0 to -5 and -1 to -8, so 5 + 7 = 12 mm at 100 mm/min, or 0.12 min. FEDTO 6 over a
    // point at Z 1 ends at 1 - 6 = -5, and 6 at a feed of 3 takes 2 min. One mm per revolution at
    // 500 rpm is 500 mm/min, so 10 mm take 0.02 min. Length without any feed goes to untimed,
    // leaving minutes at 0.
    double length, minutes, untimed, minZ;
  } cases[] = {
      {"FEDTO is the bottom's height; the cycle's own feed",
       "FEDRAT/MMPM,1000\nCYCLE/DRILL,FEDTO,-12,MMPM,150,DWELL,0,RAPTO,2,RTRCTO,5\nGOTO/10,10,0\nGOTO/80,10,0\n"
       "CYCLE/OFF\nRAPID\nGOTO/0,0,50\n",
       2, 24, 24.0 / 150, 0, -12},
      {"a new depth for the next hole",
       "CYCLE/DRILL,FEDTO,-5,MMPM,100\nGOTO/0,0,0\nCYCLE/OFF\n"
       "CYCLE/DEEP,FEDTO,-8,MMPM,100,INCR,2\nGOTO/5,0,-1\nCYCLE/OFF\n",
       2, 5 + 7, 0.12, 0, -8},
      {"a FEDTO above the point is a depth below it", "CYCLE/DRILL,FEDTO,6,IPM,3\nGOTO/0,0,1\nCYCLE/OFF\n", 1, 6, 2, 0,
       -5},
      {"per revolution at the spindle speed", "SPINDL/RPM,500\nCYCLE/TAP,FEDTO,-10,MMPR,1\nGOTO/0,0,0\nCYCLE/OFF\n", 1,
       10, 0.02, 0, -10},
      {"no feed in the cycle: the FEDRAT/ in force", "FEDRAT/MMPM,50\nCYCLE/DRILL,FEDTO,-10\nGOTO/0,0,0\n", 1, 10, 0.2,
       0, -10},
      {"no feed at all: not timed", "CYCLE/DRILL,FEDTO,-10\nGOTO/0,0,0\n", 1, 10, 0, 10, -10},
      {"no FEDTO: no hole drawn", "CYCLE/DRILL,MMPM,100\nGOTO/0,0,0\n", 0, 0, 0, 0, 0},
      {"a rapid GOTO in a cycle is travel, no hole", "CYCLE/DRILL,FEDTO,-10,MMPM,100\nRAPID\nGOTO/0,0,0\n", 0, 0, 0, 0,
       0},
      // Along a tool axis of +X the bottom's height is measured along X.
      {"along the point's tool axis", "CYCLE/DRILL,FEDTO,2,MMPM,100\nGOTO/5,0,0,1,0,0\n", 1, 3, 0.03, 0, 0},
  };
  for (const auto& c : cases) {
    const preview::ToolpathStatistics stats = previewtest::StatisticsOf(c.apt);
    EXPECT_EQ(stats.holes().count, c.holes) << c.name;
    EXPECT_NEAR(stats.holes().length, c.length, 1e-12) << c.name;
    EXPECT_NEAR(stats.holes().minutes, c.minutes, 1e-12) << c.name;
    EXPECT_NEAR(stats.holes().untimedLength, c.untimed, 1e-12) << c.name;
    EXPECT_NEAR(stats.extents().min.z, c.minZ, 1e-12) << c.name;
    // The holes are not GOTOs: the cycle points are counted as before.
    EXPECT_EQ(stats.counts().feed, 0u) << c.name;
  }
}

// Keeps a copy of each move in the order the interpreter reports it.
struct Moves : preview::IToolpathSink {
  void OnMove(const preview::Move& move) override { moves.push_back(move); }
  std::vector<preview::Move> moves;
};

std::vector<preview::Move> MovesOf(const std::string& apt) {
  Moves sink;
  preview::ToolpathInterpreter interpreter(sink);
  preview::AptLineJoiner joiner(interpreter);
  joiner.Feed(apt.data(), apt.size());
  joiner.Finish();
  return sink.moves;
}

/// The corners a move passes: its start, its way, its end.
std::vector<Vector3> Corners(const preview::Move& move) {
  std::vector<Vector3> corners{move.from};
  // Only the first viaCount entries of via belong to the move, so a straight move yields two
  // corners.
  for (std::uint8_t i = 0; i < move.viaCount; ++i) corners.push_back(move.via[i]);
  corners.push_back(move.to);
  return corners;
}

TEST(HoleCycle, TheWayBetweenTheHolesRunsOverTheRetractHeight) {
  using V = Vector3;
  const struct {
    const char* name;
    std::string apt;
    std::vector<std::vector<V>> cyclePoints;  // the corners of each cycle point's move
    // With an RTRCTO the next move starts at the retract height over the last hole, neither at the
    // point nor at the hole's bottom. In the third case the points are at Z 10 and RTRCTO 5 lies
    // below them, so that height is 10 + 5 = 15; the first point is straight under the tool and
    // needs no corner between.
    V after;                                  // where the next move starts
  } cases[] = {
      {"from above: across at the tool's height, then down; between the holes over RTRCTO",
       "GOTO/20,15,25\nCYCLE/DRILL,FEDTO,-12,MMPM,150,RAPTO,2,RTRCTO,5\nGOTO/10,10,0\nGOTO/80,10,0\nCYCLE/OFF\n"
       "GOTO/0,0,0\n",
       {{{20, 15, 25}, {10, 10, 25}, {10, 10, 0}}, {{10, 10, 5}, {80, 10, 5}, {80, 10, 0}}},
       {80, 10, 5}},
      {"from below the retract height: up first",
       "GOTO/0,0,2\nCYCLE/DRILL,FEDTO,-3,RTRCTO,5\nGOTO/10,0,0\nCYCLE/OFF\nGOTO/0,0,0\n",
       {{{0, 0, 2}, {0, 0, 5}, {10, 0, 5}, {10, 0, 0}}},
       {10, 0, 5}},
      {"an RTRCTO below the point is a distance above it",
       "GOTO/0,0,30\nCYCLE/DRILL,FEDTO,-3,RTRCTO,5\nGOTO/0,0,10\nGOTO/8,0,10\nCYCLE/OFF\nGOTO/0,0,0\n",
       {{{0, 0, 30}, {0, 0, 10}}, {{0, 0, 15}, {8, 0, 15}, {8, 0, 10}}},
       {8, 0, 15}},
      {"without RTRCTO straight from point to point",
       "GOTO/0,0,9\nCYCLE/DRILL,FEDTO,-3\nGOTO/10,0,0\nGOTO/20,0,0\nCYCLE/OFF\nGOTO/0,0,0\n",
       {{{0, 0, 9}, {10, 0, 0}}, {{10, 0, 0}, {20, 0, 0}}},
       {20, 0, 0}},
  };
  for (const auto& c : cases) {
    const std::vector<preview::Move> moves = MovesOf(c.apt);
    std::vector<std::vector<V>> cyclePoints;
    // Holes and plain feeds are left out here; the feed that closes each text serves the check of
    // `after` below.
    for (const preview::Move& move : moves)
      if (move.kind == preview::MoveKind::CyclePoint) cyclePoints.push_back(Corners(move));
    // An ASSERT, as the loops below index both lists by the same numbers.
    ASSERT_EQ(cyclePoints.size(), c.cyclePoints.size()) << c.name;
    for (std::size_t i = 0; i < cyclePoints.size(); ++i) {
      ASSERT_EQ(cyclePoints[i].size(), c.cyclePoints[i].size()) << c.name << " " << i;
      for (std::size_t k = 0; k < cyclePoints[i].size(); ++k)
        EXPECT_TRUE(cyclePoints[i][k] == c.cyclePoints[i][k]) << c.name << " " << i << " corner " << k;
    }
    ASSERT_FALSE(moves.empty());
    EXPECT_TRUE(moves.back().from == c.after) << c.name;
  }
  // The way is rapid travel, and counts so: 10 + 25 down, 70 across + 5 down.
  const preview::ToolpathStatistics stats = previewtest::StatisticsOf(
      "GOTO/20,15,25\nCYCLE/DRILL,FEDTO,-12,MMPM,150,RAPTO,2,RTRCTO,5\nGOTO/10,10,0\nGOTO/80,10,0\nCYCLE/OFF\n");
  // The holes' own 24 mm are not in this sum, nor is the rise from the first point to Z 5, since
  // the second move already starts there.
  EXPECT_NEAR(stats.rapidLength(), std::hypot(10.0, 5.0) + 25 + 70 + 5, 1e-9);
}

TEST(HoleCycle, ExamplePartDrillsFourHolesToMinusTwelve) {
  testsupport::TempDir dir;
  const std::string source = testsupport::ReadFile(testsupport::SourceDir() / "examples/part.incasm");
  testsupport::WriteFile(dir / "part.inc", incasm::Assemble(source));
  preview::PreviewRequest request;
  request.inputPath = (dir / "part.inc").string();
  request.conversion = testsupport::SettingsFromArgs("");
  const previewtest::SvgPreview drawn = previewtest::DrawSvg(request);
  const preview::ToolpathStatistics& stats = drawn.summary.stats;
  // CyclePoint x y 0 depth=-12 four times, CycleParameters feed=150 (mm/min).
  EXPECT_EQ(stats.holes().count, 4u);
  // Four holes from Z 0 to -12 are 4 * 12 = 48 mm.
  EXPECT_NEAR(stats.holes().length, 48, 1e-9);
  EXPECT_NEAR(stats.holes().minutes, 48.0 / 150, 1e-9);
  EXPECT_DOUBLE_EQ(stats.extents().min.z, -12);

  // Drawn: in the front view each hole is a vertical feed line in the drill's
  // colour (tool 2, the second colour).
  const previewtest::ParsedSvg svg = previewtest::ParseSvg(drawn.text);
  int holes = 0;
  for (const auto& path : svg.paths) {
    // The three conditions together single out the holes, so whatever passes must be a plain
    // two-point line.
    if (path.view != preview::kFrontView || path.lineClass != "feed" || path.colour != "#d62728") continue;
    ASSERT_EQ(path.points.size(), 2u);
    // Upright on the page means equal x at both ends; the 0.1 leaves room for rounded picture
    // coordinates.
    EXPECT_NEAR(path.points[0].x, path.points[1].x, 0.1);
    ++holes;
  }
  EXPECT_EQ(holes, 4);
  EXPECT_TRUE(previewtest::HasText(svg, "drilled 48.0 mm in 4 holes"));
  // 48 / 150 = 0.32 min is 19.2 s, shown as whole seconds.
  EXPECT_TRUE(previewtest::HasText(svg, "drilling 0:00:19 at the cycle feed"));  // 0.32 min
  EXPECT_TRUE(previewtest::HasText(svg, "Z  -12.000  to  25.000"));
}

}  // namespace

}  // namespace quorlan
