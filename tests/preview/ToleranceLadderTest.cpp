// The one tolerance of the page's display, chosen in a first pass: the
// smallest power of two at which the display fits the limits (the next finer
// one does not), the counts exact against the display gathered at it in the
// second pass, and every display segment within it of every move it stands
// for, from the first move of the file to the last.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tools/preview/model/DisplayPath.h"
#include "tools/preview/model/ToleranceLadder.h"
#include "tools/preview/model/ToolpathInterpreter.h"
#include "tools/preview/read/AptLineJoiner.h"

namespace quorlan {

namespace {

using preview::DisplayData;
using preview::DisplayLimits;
using preview::DisplayPath;
using preview::Move;
using preview::ToleranceLadder;

void Read(const std::string& apt, preview::IToolpathSink& sink) {
  preview::ToolpathInterpreter interpreter(sink);
  preview::AptLineJoiner joiner(interpreter);
  joiner.Feed(apt.data(), apt.size());
  joiner.Finish();
}

struct Moves : preview::IToolpathSink {
  void OnMove(const Move& move) override {
    if (move.kind != preview::MoveKind::From) moves.push_back(move);
  }
  std::vector<Move> moves;
};

/// A raster over a wavy surface: rows along X, a step of 0.5, `rows` rows.
std::string Raster(int rows, int points) {
  std::string apt = "UNITS/MM\nFEDRAT/MMPM,1000\n";
  for (int row = 0; row < rows; ++row) {
    const double y = row * 0.5;
    apt += "RAPID\nGOTO/0," + std::to_string(y) + ",10\n";
    for (int i = 0; i < points; ++i) {
      const double x = (row % 2 == 0 ? i : points - 1 - i) * 0.5;
      apt += "GOTO/" + std::to_string(x) + "," + std::to_string(y) + "," +
             std::to_string(2 * std::sin(x / 7) * std::cos(y / 9)) + "\n";
    }
  }
  return apt;
}

/// The largest distance of any point of the moves from the display move
/// that stands for them: each move's corners (a straight segment lies within
/// what its ends do), an arc at 64 points along it.
double WorstDistance(const DisplayData& d, const std::vector<Move>& moves) {
  double worst = 0;
  std::size_t next = 0;
  for (std::size_t m = 0; m < d.moveCount(); ++m) {
    const std::size_t last = d.ends[m];
    const std::size_t first = m == 0 ? 0 : (d.flags[m] & preview::kApart) ? d.ends[m - 1] + 1 : d.ends[m - 1];
    std::vector<Vector3> line;
    for (std::size_t v = first; v <= last; ++v)
      line.push_back({d.vertices[3 * v], d.vertices[3 * v + 1], d.vertices[3 * v + 2]});
    const auto distance = [&](Vector3 p) {
      double best = line.size() == 1 ? Distance(p, line[0]) : std::numeric_limits<double>::infinity();
      for (std::size_t i = 1; i < line.size(); ++i) best = std::min(best, DistanceToSegment(p, line[i - 1], line[i]));
      return best;
    };
    for (std::uint32_t k = 0; k < d.merged[m]; ++k, ++next) {
      const Move& move = moves.at(next);
      std::vector<Vector3> points{move.to};
      if (move.hasStart) points.push_back(move.from);
      for (std::uint8_t i = 0; i < move.viaCount; ++i) points.push_back(move.via[i]);
      if (move.arc)
        for (int i = 1; i < 64; ++i) points.push_back(move.arc->At(i / 64.0));
      for (const Vector3& p : points) worst = std::max(worst, distance(p));
    }
  }
  EXPECT_EQ(next, moves.size()) << "every move in one display move";
  return worst;
}

TEST(ToleranceLadder, AFileWithinTheLimitsKeepsEveryMove) {
  ToleranceLadder ladder({1000, 2000});
  Read(Raster(4, 100), ladder);
  EXPECT_EQ(ladder.Chosen(), 0);
}

TEST(ToleranceLadder, TheSmallestFittingPowerOfTwoAndEverySegmentWithinIt) {
  const struct {
    const char* name;
    std::string apt;
    DisplayLimits limits;
  } cases[] = {
      {"a raster", Raster(40, 400), {2000, 4000}},
      {"a raster, tighter limits", Raster(40, 400), {300, 600}},
      {"a chain of half circles of every size",
       [] {
         std::string apt = "GOTO/0,0,0\n";
         double x = 0;
         for (int i = 1; i <= 3000; ++i) {
           const double r = 0.01 * (i % 50 + 1);
           apt += "CIRCLE/" + std::to_string(x + r) + ",0,0,0,0,1," + std::to_string(r) + "\nGOTO/" +
                  std::to_string(x + 2 * r) + ",0,0\n";
           x += 2 * r;
         }
         return apt;
       }(),
       {400, 4000}},
  };
  for (const auto& c : cases) {
    ToleranceLadder ladder(c.limits);
    Read(c.apt, ladder);
    const double tolerance = ladder.Chosen();
    ASSERT_GT(tolerance, 0) << c.name;
    EXPECT_EQ(tolerance, std::ldexp(1.0, std::ilogb(tolerance))) << c.name << ": a power of two";
    // What the second pass gathers at it fits; at half of it the display does not.
    DisplayPath kept(tolerance, c.limits);
    Moves moves;
    struct Both : preview::IToolpathSink {
      Both(preview::IToolpathSink& a, preview::IToolpathSink& b) : a(a), b(b) {}
      void OnMove(const Move& move) override { a.OnMove(move), b.OnMove(move); }
      preview::IToolpathSink& a;
      preview::IToolpathSink& b;
    } both(kept, moves);
    Read(c.apt, both);
    EXPECT_EQ(kept.lastResortLine(), 0u) << c.name;
    EXPECT_LE(kept.data().moveCount(), c.limits.moves) << c.name;
    EXPECT_LE(kept.data().vertexCount(), c.limits.vertices) << c.name;
    DisplayPath finer(tolerance / 2, c.limits, true);
    Read(c.apt, finer);
    EXPECT_TRUE(finer.overflowed()) << c.name << ": " << tolerance / 2 << " fits as well";
    // Within the tolerance everywhere (single-precision vertices aside), and
    // not by far: it is used.
    const double worst = WorstDistance(kept.data(), moves.moves);
    EXPECT_LE(worst, tolerance * (1 + 1e-6) + 1e-5) << c.name;
    EXPECT_GT(worst, tolerance / 8) << c.name;
  }
}

TEST(ToleranceLadder, ACounterSplitOffTheWholeCountsAsOneFromTheStart) {
  // Moves that stay within a small box for a while, then spread: a
  // tolerance split off the infinite one when the part outgrows it has the
  // counts of a counter at that tolerance from the first move.
  std::string apt;
  for (int i = 0; i < 2000; ++i) {
    const double spread = i < 500 ? 0.01 : i * 0.05;
    apt += "GOTO/" + std::to_string(spread * std::cos(i)) + "," + std::to_string(spread * std::sin(i * 1.3)) + "," +
           std::to_string(i % 3 * 0.001) + "\n";
    if (i % 97 == 0) apt += "RAPID\n";
  }
  for (const double tolerance : {0.001, 0.004, 0.5, 8.0}) {
    DisplayPath whole(std::numeric_limits<double>::infinity(), {}, true);
    DisplayPath direct(tolerance, {}, true);
    Moves moves;
    Read(apt, moves);
    preview::Box3 box;
    bool split = false;
    for (const Move& move : moves.moves) {
      box.Add(move.to);
      if (move.hasStart) box.Add(move.from);
      if (!split && Length(box.size()) > tolerance * 0.75 / std::sqrt(2.0)) {
        whole.ContinueAt(tolerance);
        split = true;
      }
      whole.OnMove(move);
      direct.OnMove(move);
    }
    ASSERT_TRUE(split);
    EXPECT_EQ(whole.moves(), direct.moves()) << tolerance;
    EXPECT_EQ(whole.vertices(), direct.vertices()) << tolerance;
  }
}

TEST(ToleranceLadder, OneToleranceFromTheFirstLineToTheLast) {
  // A dense raster first, then long sparse moves: a tolerance raised for the
  // dense part would have merged the rest into a few segments. One tolerance
  // keeps the last moves apart, each its own display move.
  std::string apt = Raster(30, 400);
  for (int i = 0; i < 50; ++i) apt += "GOTO/" + std::to_string(i % 2 * 200) + "," + std::to_string(20 + i) + ",0\n";
  const DisplayLimits limits{1500, 3000};
  ToleranceLadder ladder(limits);
  Read(apt, ladder);
  DisplayPath kept(ladder.Chosen(), limits);
  Read(apt, kept);
  const DisplayData& d = kept.data();
  ASSERT_GE(d.moveCount(), 50u);
  for (std::size_t m = d.moveCount() - 50; m < d.moveCount(); ++m) EXPECT_EQ(d.merged[m], 1u) << m;
}

TEST(ToleranceLadder, MoreMovesThanAnyToleranceMergesEndInTheLastResort) {
  // Cycle points and holes never merge: past the limits no tolerance fits.
  std::string apt = "CYCLE/DRILL,FEDTO,-5,MMPM,100\n";
  for (int i = 0; i < 3000; ++i) apt += "GOTO/" + std::to_string(i % 60) + "," + std::to_string(i / 60) + ",0\n";
  const DisplayLimits limits{1000, 4000};
  ToleranceLadder ladder(limits);
  Read(apt, ladder);
  DisplayPath kept(ladder.Chosen(), limits);
  Read(apt, kept);
  EXPECT_GT(kept.lastResortLine(), 0u);
  EXPECT_LE(kept.data().moveCount(), limits.moves);
}

}  // namespace

}  // namespace quorlan
