// The display moves of the interactive page: every move kept with its lines
// and vertices while the file is small, arcs along their way, holes under
// their cycle points; above a bound, moves merged within a tolerance that
// doubles as needed, and nothing past the bound whatever the file.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/preview/AptLineJoiner.h"
#include "tools/preview/DisplayPath.h"
#include "tools/preview/ToolpathInterpreter.h"

namespace quorlan {

namespace {

using preview::DisplayData;
using preview::DisplayLimits;
using preview::DisplayPath;
using preview::ThinningPlan;

constexpr std::uint8_t kFeed = 0, kRapid = 1, kArc = 2, kCyclePoint = 3, kHole = 4;

void Read(const std::string& apt, DisplayPath& path) {
  preview::ToolpathInterpreter interpreter(path);
  preview::AptLineJoiner joiner(interpreter);
  joiner.Feed(apt.data(), apt.size());
  joiner.Finish();
}

DisplayData Display(const std::string& apt, ThinningPlan plan = {}, DisplayLimits limits = {}) {
  DisplayPath path(plan, limits);
  Read(apt, path);
  return path.TakeData();
}

TEST(DisplayPath, EveryMoveKeptWithItsLineAndItsVertices) {
  const DisplayData d = Display("GOTO/0,0,0\nGOTO/10,0,0\nRAPID\nGOTO/10,10,0\nGOTO/20,10,0\n");
  ASSERT_EQ(d.moveCount(), 4u);
  EXPECT_EQ(d.vertexCount(), 4u);  // the first move's point, then one vertex per move on from it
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
  for (std::uint32_t i = d.ends[0]; i <= d.ends[1]; ++i)
    EXPECT_NEAR(std::hypot(d.vertices[3 * i], d.vertices[3 * i + 1]), 10, 1e-4) << i;
  EXPECT_FLOAT_EQ(d.vertices[3 * d.ends[1] + 1], 10);
}

TEST(DisplayPath, HolesHangUnderTheirCyclePointsAndTheNextPointStartsApart) {
  const DisplayData d = Display("CYCLE/DRILL,FEDTO,-5,MMPM,100\nGOTO/0,0,0\nGOTO/10,0,0\nCYCLE/OFF\n");
  ASSERT_EQ(d.moveCount(), 4u);
  EXPECT_EQ(d.flags, (std::vector<std::uint8_t>{kCyclePoint | preview::kApart | preview::kRapidFlag, kHole,
                                                kCyclePoint | preview::kApart | preview::kRapidFlag, kHole}));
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
  ThinningPlan plan;
  plan.tolerance = 0.001;
  plan.plannedMoves = 10000;
  DisplayPath path(plan, {});
  Read(Collinear(10000), path);
  const DisplayData& d = path.data();
  ASSERT_EQ(d.moveCount(), 2u);  // the first GOTO only sets the position
  EXPECT_EQ(d.firstLines, (std::vector<double>{1, 2}));
  EXPECT_EQ(d.lastLines, (std::vector<double>{1, 10000}));
  EXPECT_EQ(d.merged, (std::vector<std::uint32_t>{1, 9999}));
  EXPECT_EQ(d.vertexCount(), 2u);
  EXPECT_NEAR(d.vertices[3], 99.99, 1e-4);
  EXPECT_EQ(path.inputMoves(), 10000u);
  ASSERT_EQ(path.steps().size(), 1u);
  EXPECT_EQ(path.steps()[0].tolerance, 0.001);
}

TEST(DisplayPath, RapidsAndFeedsAreNotMergedTogether) {
  ThinningPlan plan;
  plan.tolerance = 0.001;
  plan.plannedMoves = 7;
  const DisplayData d = Display(
      "GOTO/0,0,0\nGOTO/1,0,0\nGOTO/2,0,0\nRAPID\nGOTO/3,0,0\nRAPID\nGOTO/4,0,0\nGOTO/5,0,0\nGOTO/6,0,0\n", plan);
  // the first point; feeds to 1 and 2; rapids to 3 and 4 (one run); feeds to 5 and 6
  EXPECT_EQ(d.firstLines, (std::vector<double>{1, 2, 5, 8}));
  EXPECT_EQ(d.lastLines, (std::vector<double>{1, 3, 7, 9}));
  EXPECT_EQ(d.merged, (std::vector<std::uint32_t>{1, 2, 2, 2}));
}

TEST(DisplayPath, AZigzagStaysWithinTheBoundByDoublingTheTolerance) {
  std::string apt;
  for (int i = 0; i < 20000; ++i) apt += "GOTO/" + std::to_string(i) + "," + std::to_string(i % 2 * 10) + ",0\n";
  ThinningPlan plan;
  plan.tolerance = 0.5;
  plan.plannedMoves = 20000;
  plan.largestTolerance = 1e5;
  DisplayPath path(plan, {1000, 2000});
  Read(apt, path);
  const DisplayData& d = path.data();
  EXPECT_LE(d.moveCount(), 1000u);
  EXPECT_LE(d.vertexCount(), 2000u);
  // The schedule looks every 50 moves and doubles at most once a look. A
  // run from a point at Y 0 to another passes 10 from the points at Y 10
  // between them, so the zigzag merges from the first doubling of 0.5 past
  // 10 on: 0.5, 1, 2, 4, 8, 16.
  ASSERT_EQ(path.steps().size(), 6u);
  EXPECT_EQ(path.steps().back().tolerance, 16);
  for (std::size_t i = 1; i < path.steps().size(); ++i) {
    EXPECT_EQ(path.steps()[i].tolerance, 2 * path.steps()[i - 1].tolerance);
    EXPECT_GT(path.steps()[i].fromLine, path.steps()[i - 1].fromLine);
  }
  // Every move is in some display move, in order.
  std::uint64_t moves = 0;
  for (std::uint32_t m : d.merged) moves += m;
  EXPECT_EQ(moves, 20000u);
  EXPECT_EQ(d.lastLines.back(), 20000);
}

TEST(DisplayPath, KindsThatNeverMergeEndInOneMoveForTheRest) {
  std::string apt;
  for (int i = 0; i < 5000; ++i)
    apt += "RAPID\nGOTO/" + std::to_string(i) + ",0,0\nGOTO/" + std::to_string(i) + ",5,0\n";
  ThinningPlan plan;
  plan.tolerance = 1e-3;
  plan.plannedMoves = 10000;
  plan.largestTolerance = 10;
  DisplayPath path(plan, {500, 1000});
  Read(apt, path);
  const DisplayData& d = path.data();
  EXPECT_LE(d.moveCount(), 500u);
  EXPECT_LE(d.vertexCount(), 1000u);
  ASSERT_FALSE(path.steps().empty());
  EXPECT_TRUE(std::isinf(path.steps().back().tolerance));
  EXPECT_EQ(d.lastLines.back(), 15000);
  std::uint64_t moves = 0;
  for (std::uint32_t m : d.merged) moves += m;
  EXPECT_EQ(moves, 10000u);
}

TEST(DisplayPath, CountingAloneGivesTheCountsOfTheKeptPath) {
  const std::string apt =
      "GOTO/10,0,0\nCIRCLE/0,0,0,0,0,1,10\nGOTO/-10,0,0\nCYCLE/DRILL,FEDTO,-5\nGOTO/0,0,0\nGOTO/1,0,0\nCYCLE/OFF\n";
  DisplayPath counter({}, {}, true);
  Read(apt, counter);
  const DisplayData kept = Display(apt);
  EXPECT_EQ(counter.moves(), kept.moveCount());
  EXPECT_EQ(counter.vertices(), kept.vertexCount());
  EXPECT_TRUE(counter.data().vertices.empty());
}

}  // namespace

}  // namespace quorlan
