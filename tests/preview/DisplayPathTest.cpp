// The display moves of the interactive page: every move kept with its lines
// and vertices while the file is small, arcs along their way, holes under
// their cycle points; with a tolerance, moves merged within it, and nothing
// past the bound whatever the file.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tools/preview/model/DisplayPath.h"
#include "tools/preview/model/ToolpathInterpreter.h"
#include "tools/preview/read/AptLineJoiner.h"

namespace quorlan {

namespace {

using preview::DisplayData;
using preview::DisplayLimits;
using preview::DisplayPath;

// Short APT texts run through the interpreter into a DisplayPath, whose parallel arrays are then
// checked. Entry i of ends, flags, firstLines, lastLines and merged describes one display move;
// ends[i] is the index of its last vertex, and vertices holds three floats per vertex. A flags
// entry is one of these kind numbers with kApart and kRapidFlag ORed in where they apply. Tests
// that need only the arrays use Display; those that also ask for the path's counters keep the
// DisplayPath themselves.
constexpr std::uint8_t kFeed = 0, kRapid = 1, kArc = 2, kCyclePoint = 3, kHole = 4;

// The joiner hands the text on to the interpreter, which fills the path, so results are read only
// after Finish has marked the end of the text.
void Read(const std::string& apt, DisplayPath& path) {
  preview::ToolpathInterpreter interpreter(path);
  preview::AptLineJoiner joiner(interpreter);
  joiner.Feed(apt.data(), apt.size());
  joiner.Finish();
}

DisplayData Display(const std::string& apt, double tolerance = 0, DisplayLimits limits = {}) {
  DisplayPath path(tolerance, limits);
  Read(apt, path);
  return path.TakeData();
}

TEST(DisplayPath, EveryMoveKeptWithItsLineAndItsVertices) {
  const DisplayData d = Display("GOTO/0,0,0\nGOTO/10,0,0\nRAPID\nGOTO/10,10,0\nGOTO/20,10,0\n");
  ASSERT_EQ(d.moveCount(), 4u);
  EXPECT_EQ(d.vertexCount(), 4u);  // the first move's point, then one vertex per move on from it
  // Move 0 is a lone point and ends at vertex 0; each later move starts at vertex ends[i - 1] and
  // adds one.
  EXPECT_EQ(d.ends, (std::vector<std::uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(d.flags, (std::vector<std::uint8_t>{kFeed | preview::kApart, kFeed, kRapid | preview::kRapidFlag, kFeed}));
  EXPECT_EQ(d.firstLines, (std::vector<double>{1, 2, 4, 5}));
  EXPECT_EQ(d.lastLines, d.firstLines);
  EXPECT_EQ(d.merged, (std::vector<std::uint32_t>{1, 1, 1, 1}));
  EXPECT_EQ(d.vertices, (std::vector<float>{0, 0, 0, 10, 0, 0, 10, 10, 0, 20, 10, 0}));
}

TEST(DisplayPath, AnArcGetsAPointEveryFiveDegrees) {
  const DisplayData d = Display("GOTO/10,0,0\nCIRCLE/0,0,0,0,0,1,10\nGOTO/0,10,0\n");
  ASSERT_EQ(d.moveCount(), 2u);
  EXPECT_EQ(d.flags[1], kArc);
  EXPECT_EQ(d.ends[1] - d.ends[0], 18u);  // 90 degrees in 18 steps
  // Begins at the vertex shared with the move before, so 19 vertices are held to radius 10.
  for (std::uint32_t i = d.ends[0]; i <= d.ends[1]; ++i)
    EXPECT_NEAR(std::hypot(d.vertices[3 * i], d.vertices[3 * i + 1]), 10, 1e-4) << i;
  EXPECT_FLOAT_EQ(d.vertices[3 * d.ends[1] + 1], 10);
}

TEST(DisplayPath, HolesHangUnderTheirCyclePointsAndTheNextPointStartsApart) {
  const DisplayData d = Display("CYCLE/DRILL,FEDTO,-5,MMPM,100\nGOTO/0,0,0\nGOTO/10,0,0\nCYCLE/OFF\n");
  ASSERT_EQ(d.moveCount(), 4u);
  EXPECT_EQ(d.flags, (std::vector<std::uint8_t>{kCyclePoint | preview::kApart | preview::kRapidFlag, kHole,
                                                kCyclePoint | preview::kApart | preview::kRapidFlag, kHole}));
  // The first hole ends at its bottom, vertex 1, but the next move leaves from the top, so it adds
  // its own start (vertex 2) before its end (vertex 3).
  EXPECT_EQ(d.ends, (std::vector<std::uint32_t>{0, 1, 3, 4}));
  EXPECT_EQ(d.vertices, (std::vector<float>{0, 0, 0, 0, 0, -5, 0, 0, 0, 10, 0, 0, 10, 0, -5}));
  EXPECT_EQ(d.firstLines, (std::vector<double>{2, 2, 3, 3}));
}

std::string Collinear(int count) {
  std::string apt;
  for (int i = 0; i < count; ++i) apt += "GOTO/" + std::to_string(i * 0.01) + ",0,0\n";
  return apt;
}

TEST(DisplayPath, ThinnedCollinearMovesBecomeOneWithTheirLines) {
  DisplayPath path(0.001, {});
  Read(Collinear(10000), path);
  const DisplayData& d = path.data();
  ASSERT_EQ(d.moveCount(), 2u);  // the first GOTO only sets the position
  EXPECT_EQ(d.firstLines, (std::vector<double>{1, 2}));
  EXPECT_EQ(d.lastLines, (std::vector<double>{1, 10000}));
  // Merging keeps the count of moves: 1 + 9999 gives the 10000 that inputMoves reports.
  EXPECT_EQ(d.merged, (std::vector<std::uint32_t>{1, 9999}));
  EXPECT_EQ(d.vertexCount(), 2u);
  EXPECT_NEAR(d.vertices[3], 99.99, 1e-4);
  EXPECT_EQ(path.inputMoves(), 10000u);
  EXPECT_EQ(path.tolerance(), 0.001);
  EXPECT_EQ(path.lastResortLine(), 0u);
}

TEST(DisplayPath, RapidsAndFeedsAreNotMergedTogether) {
  const DisplayData d = Display(
      "GOTO/0,0,0\nGOTO/1,0,0\nGOTO/2,0,0\nRAPID\nGOTO/3,0,0\nRAPID\nGOTO/4,0,0\nGOTO/5,0,0\nGOTO/6,0,0\n", 0.001);
  // the first point; feeds to 1 and 2; rapids to 3 and 4 (one run); feeds to 5 and 6
  EXPECT_EQ(d.firstLines, (std::vector<double>{1, 2, 5, 8}));
  EXPECT_EQ(d.lastLines, (std::vector<double>{1, 3, 7, 9}));
  EXPECT_EQ(d.merged, (std::vector<std::uint32_t>{1, 2, 2, 2}));
}

TEST(DisplayPath, KindsThatNeverMergeEndInOneMoveForTheRest) {
  // Rapid, feed, rapid, feed...: 10000 moves no tolerance can merge.
  std::string apt;
  for (int i = 0; i < 5000; ++i)
    apt += "RAPID\nGOTO/" + std::to_string(i) + ",0,0\nGOTO/" + std::to_string(i) + ",5,0\n";
  // With an infinite tolerance distance never prevents a merge, so only the limits of 500 moves
  // and 1000 vertices can force the rest together.
  DisplayPath path(std::numeric_limits<double>::infinity(), {500, 1000});
  Read(apt, path);
  const DisplayData& d = path.data();
  EXPECT_LE(d.moveCount(), 500u);
  EXPECT_LE(d.vertexCount(), 1000u);
  EXPECT_GT(path.lastResortLine(), 0u);
  // Each pass of the loop writes three lines and two moves: 15000 lines, 10000 moves.
  EXPECT_EQ(d.lastLines.back(), 15000);
  std::uint64_t moves = 0;
  for (std::uint32_t m : d.merged) moves += m;
  EXPECT_EQ(moves, 10000u);
}

TEST(DisplayPath, CountingAloneGivesTheCountsOfTheKeptPath) {
  std::string apt =
      "GOTO/10,0,0\nCIRCLE/0,0,0,0,0,1,10\nGOTO/-10,0,0\nCYCLE/DRILL,FEDTO,-5\nGOTO/0,0,0\nGOTO/1,0,0\nCYCLE/OFF\n";
  for (int i = 0; i < 300; ++i) apt += "GOTO/" + std::to_string(i * 0.1) + "," + std::to_string(i % 5 * 0.01) + ",0\n";
  for (const double tolerance : {0.0, 0.001, 0.05, 1.0, std::numeric_limits<double>::infinity()}) {
    for (const DisplayLimits limits : {DisplayLimits{}, DisplayLimits{40, 2100}}) {
      DisplayPath counter(tolerance, limits, true);
      Read(apt, counter);
      const DisplayData kept = Display(apt, tolerance, limits);
      EXPECT_EQ(counter.moves(), kept.moveCount()) << tolerance;
      EXPECT_EQ(counter.vertices(), kept.vertexCount()) << tolerance;
      // The limit of 40 moves is passed at tolerances 0, 0.001 and 0.05; from 1 on the merged path
      // fits.
      EXPECT_EQ(counter.overflowed(), limits.moves == 40 && tolerance < 1) << tolerance;
      EXPECT_TRUE(counter.data().vertices.empty());
    }
  }
}

}  // namespace

}  // namespace quorlan
