// The legend's figures for a small hand-made APT file whose figures are
// worked out by hand: extents with an arc's bulge, moves by kind, lengths,
// the time from per-minute and per-revolution feeds, tools, passed-over words.

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

#include "tests/preview/PreviewTestSupport.h"
#include "tools/preview/read/AptLineJoiner.h"

namespace quorlan {

namespace {

using previewtest::StatisticsOf;

// Runs short APT texts through the reader and compares the totals with sums done by hand. Most
// tests hand the whole text to StatisticsOf and look only at the finished statistics. Two need
// what totals cannot show, the end point or the source lines of a move, so they put a small sink
// of their own under the interpreter: the joiner takes raw text, passes statements to the
// interpreter, and that calls OnMove. There Feed comes first and Finish ends the input, before the
// sink is read. A first GOTO/ with no FROM/ before it counts as a move but adds no length, which
// many of the expected sums rely on.
constexpr double kPi = std::numbers::pi;

// Rapid to (0,0,10); plunge 10 and feed 100 at 100 mm/min; a half circle of
// radius 50 about +Z from (100,0) to (100,100) through (150,50); 100 back at
// 0.1 mm/rev and 1000 rpm (100 mm/min); rapid up 50; tool 2 comes down 50 and
// moves 100 along -Y in 5-axis form; a modal rapid up 20.
const std::string kPlate =
    "$$ made by hand $\r\n"
    "PARTNO/TEST PLATE\r\n"
    "UNITS/MM\r\n"
    "LOADTL/1,LENGTH,75\r\n"
    "SPINDL/RPM,1000,CLW\r\n"
    "RAPID\r\n"
    "GOTO/0,0,10\r\n"
    "FEDRAT/MMPM,100\r\n"
    "GOTO/0,0,0\r\n"
    "GOTO/100,0,0\r\n"
    "CIRCLE/100,50,0,0,0,1,50\r\n"
    "GOTO/100,100,0\r\n"
    "FEDRAT/IPR,0.1\r\n"
    "GOTO/0,100,0\r\n"
    "RAPID\r\n"
    "GOTO/0,100,50\r\n"
    "COOLNT/ON\r\n"
    "LOADTL/2\r\n"
    "MULTAX/ON\r\n"
    "GOTO/0,100,0,0,0,1\r\n"
    "GOTO/0,0,0,0,0.6,$\r\n"
    "0.8\r\n"
    "PPRINT/HELLO\r\n"
    "COOLNT/OFF\r\n"
    "RAPD1/\r\n"
    "GOTO/0,0,20\r\n"
    "RAPD0/\r\n"
    "END\r\n";

// The text also tries the line joining. Its opening remark ends in a single $, which must not pull
// the PARTNO/ line into the remark, or the part name would be lost. The $ after 0.6 must join the
// 0.8 below it, or the last 5-axis GOTO/ would lack a number. Lines end in CR LF, so a CR left in
// place would show in the part name.
TEST(ToolpathStatistics, HandMadePlate) {
  const preview::ToolpathStatistics stats = StatisticsOf(kPlate);
  EXPECT_EQ(stats.partName(), "TEST PLATE");
  EXPECT_EQ(stats.units(), preview::Units::Millimetre);

  // Kinds add up to the nine moves: 5 feed, 3 rapid and 1 arc. The two 5-axis moves are counted
  // again in toolAxis, as they are already among the five feeds.
  const preview::MoveCounts counts = stats.counts();
  EXPECT_EQ(counts.feed, 5u);
  EXPECT_EQ(counts.rapid, 3u);
  EXPECT_EQ(counts.arc, 1u);
  EXPECT_EQ(counts.toolAxis, 2u);
  EXPECT_EQ(counts.cyclePoints, 0u);

  EXPECT_DOUBLE_EQ(stats.extents().min.x, 0);
  EXPECT_NEAR(stats.extents().max.x, 150, 1e-9);  // the arc's bulge, not its ends
  EXPECT_DOUBLE_EQ(stats.extents().min.y, 0);
  EXPECT_DOUBLE_EQ(stats.extents().max.y, 100);
  EXPECT_DOUBLE_EQ(stats.extents().min.z, 0);
  EXPECT_DOUBLE_EQ(stats.extents().max.z, 50);

  // Terms stand in file order: plunge, line along X, half circle (pi times 50), line back, then
  // tool 2's 50 down and 100 along -Y.
  EXPECT_NEAR(stats.feedLength(), 10 + 100 + 50 * kPi + 100 + 50 + 100, 1e-9);
  // Three rapids but two terms: the opening RAPID has no start point and so no length.
  EXPECT_NEAR(stats.rapidLength(), 50 + 20, 1e-9);
  // One divisor serves for both feeds, since 0.1 mm/rev at 1000 rpm is also 100 mm/min.
  EXPECT_NEAR(stats.feedMinutes(), (10 + 100 + 50 * kPi + 100 + 50 + 100) / 100, 1e-9);
  EXPECT_NEAR(stats.rapidMinutes(), 70 / preview::kDefaultRapidMmPerMinute, 1e-12);
  EXPECT_DOUBLE_EQ(stats.untimedFeedLength(), 0);

  ASSERT_EQ(stats.tools().size(), 2u);
  EXPECT_EQ(stats.tools()[0].number, 1);
  EXPECT_EQ(stats.tools()[0].moves, 6u);
  EXPECT_NEAR(stats.tools()[0].feedLength, 10 + 100 + 50 * kPi + 100, 1e-9);
  EXPECT_EQ(stats.tools()[1].number, 2);
  EXPECT_EQ(stats.tools()[1].moves, 3u);

  std::vector<std::pair<std::string, std::uint64_t>> words;
  for (const auto& w : stats.passedOver()) words.emplace_back(w.word, w.count);
  // The list keeps the order in which words first appear. COOLNT and MULTAX must stay off it,
  // although no figure here depends on them.
  EXPECT_EQ(words, (std::vector<std::pair<std::string, std::uint64_t>>{{"PPRINT", 1}, {"END", 1}}));
}

TEST(ToolpathStatistics, FeedsThatCannotBeTimed) {
  const struct {
    const char* name;
    std::string apt;
    double feedMinutes, untimed;
  } cases[] = {
      {"no FEDRAT yet", "GOTO/0,0,0\nGOTO/10,0,0\n", 0, 10},
      {"per revolution without a spindle speed", "FEDRAT/IPR,0.2\nGOTO/0,0,0\nGOTO/10,0,0\n", 0, 10},
      {"surface speed makes the rpm unknown",
       "SPINDL/RPM,500\nSPINDL/SFM,800,CCLW\nFEDRAT/MMPR,0.2\nGOTO/0,0,0\nGOTO/10,0,0\n", 0, 10},
      {"spindle off keeps the last speed", "SPINDL/RPM,500\nSPINDL/OFF\nFEDRAT/MMPR,0.2\nGOTO/0,0,0\nGOTO/10,0,0\n",
       0.1, 0},
      {"plain FEDRAT number is per minute", "FEDRAT/20\nGOTO/0,0,0\nGOTO/10,0,0\n", 0.5, 0},
      {"feed word after the number", "SPINDL/200\nFEDRAT/0.25,IPR\nGOTO/0,0,0\nGOTO/10,0,0\n", 0.2, 0},
  };
  for (const auto& c : cases) {
    const preview::ToolpathStatistics stats = StatisticsOf(c.apt);
    EXPECT_NEAR(stats.feedMinutes(), c.feedMinutes, 1e-12) << c.name;
    EXPECT_NEAR(stats.untimedFeedLength(), c.untimed, 1e-12) << c.name;
  }
}

TEST(ToolpathStatistics, RapidModesAndCycles) {
  const preview::ToolpathStatistics stats = StatisticsOf(
      "UNITS/INCH\nGOTO/0,0,1\n"
      "RAPID\nGOTO/0,0,2\nGOTO/0,0,3\n"           // RAPID covers one GOTO only
      "RAPD1/\nGOTO/1,0,3\nGOTO/2,0,3\nRAPD0/\n"  // the modal rapid covers both
      "CYCLE/DRILL,FEDTO,-1,IPM,5\nGOTO/5,0,3\nGOTO/5,4,3\nCYCLE/OFF\nGOTO/6,4,3\n");
  // The two cycle points are left out of the rapid count, though their travel is in the rapid
  // length.
  EXPECT_EQ(stats.counts().rapid, 3u);
  EXPECT_EQ(stats.counts().feed, 3u);
  EXPECT_EQ(stats.counts().cyclePoints, 2u);
  // Cycle travel counts as rapid: 1 + 1 + 1 + 3 + 4.
  EXPECT_NEAR(stats.rapidLength(), 10, 1e-12);
  // Lengths stay in the file's inches, so the default rate in mm is divided by 25.4 before it
  // divides them.
  EXPECT_NEAR(stats.rapidMinutes(), 10 / (preview::kDefaultRapidMmPerMinute / 25.4), 1e-12);
}

TEST(ToolpathStatistics, UnreadableStatementsArePassedOverByName) {
  const preview::ToolpathStatistics stats =
      StatisticsOf("GOTO/1,2\nCIRCLE/1,2,3\nFEDRAT/IPM\nLOADTL/A\nUNITS/FEET\nGOTO/1,2,3\ngoto/4,5,6\nG04 P1\n");
  std::vector<std::pair<std::string, std::uint64_t>> words;
  for (const auto& w : stats.passedOver()) words.emplace_back(w.word, w.count);
  EXPECT_EQ(words, (std::vector<std::pair<std::string, std::uint64_t>>{{"GOTO (UNREADABLE)", 1},
                                                                       {"CIRCLE (UNREADABLE)", 1},
                                                                       {"FEDRAT (UNREADABLE)", 1},
                                                                       {"LOADTL (UNREADABLE)", 1},
                                                                       {"UNITS (UNREADABLE)", 1},
                                                                       {"G04", 1}}));
  // A failed GOTO/1,2 makes no move. The two feeds are GOTO/1,2,3 and the lower-case goto, which
  // is read like the upper-case word.
  EXPECT_EQ(stats.counts().feed, 2u);
}

TEST(ToolpathStatistics, OtherDialectsWordsForToolsUnitsAndHome) {
  // FROM/ is where the tool starts: no move, but in the extents and the
  // start of the first GOTO. GOHOME/ goes back there at rapid. TOOL PATH/
  // names a tool path.
  const preview::ToolpathStatistics stats = StatisticsOf(
      "UNIT/MM\nLOAD/TOOL,5,ADJUST,5\nFEDRAT/MMPM,100\nFROM/0,0,100\nGOTO/0,0,0\nGOTO/30,40,0\nGOHOME/\n"
      "CSI_SET_FLUTE_LENGTH/25\nTOOL PATH/CONTOUR\nLOAD/TOOL\n");
  EXPECT_EQ(stats.units(), preview::Units::Millimetre);
  ASSERT_EQ(stats.tools().size(), 1u);
  EXPECT_EQ(stats.tools()[0].number, 5);
  EXPECT_EQ(stats.counts().feed, 2u);
  EXPECT_EQ(stats.counts().rapid, 1u);
  EXPECT_TRUE(stats.hasFrom());
  EXPECT_NEAR(stats.feedLength(), 100 + 50, 1e-9);
  // From (30,40,0) back to (0,0,100): 50 across and 100 up.
  EXPECT_NEAR(stats.rapidLength(), std::hypot(50.0, 100.0), 1e-9);
  EXPECT_DOUBLE_EQ(stats.extents().max.z, 100);
  std::vector<std::pair<std::string, std::uint64_t>> words;
  for (const auto& w : stats.passedOver()) words.emplace_back(w.word, w.count);
  EXPECT_EQ(words, (std::vector<std::pair<std::string, std::uint64_t>>{{"CSI_SET_FLUTE_LENGTH", 1},
                                                                       {"LOAD (UNREADABLE)", 1}}));
  // With no FROM/ there is no point to return to, so the statement is passed over under a label
  // that gives the reason.
  EXPECT_EQ(StatisticsOf("GOHOME/\n").passedOver()[0].word, "GOHOME (NO FROM/)");
}

TEST(ToolpathStatistics, GohomeGoesAtRapidToItsOwnPointOrBackToFrom) {
  const struct {
    const char* apt;
    double feed, rapid;
    Vector3 home;  // where the GOHOME/ goes
  } cases[] = {
      {"GOTO/0,0,0\nGOHOME/30,40,0\n", 0, 50, {30, 40, 0}},
      {"FROM/0,0,100\nGOTO/0,0,0\nGOHOME/\n", 100, 100, {0, 0, 100}},
      {"FROM/0,0,100\nGOTO/0,0,0\nGOHOME/0,0,7,ZAXIS\n", 100, 7, {0, 0, 7}},
      // In the system in force, as every point.
      {"MCS/1,0,0,0,1,0,0,0,1,100,0,0\nGOTO/0,0,0\nGOHOME/0,30,40\n", 0, 50, {100, 30, 40}},
  };
  for (const auto& c : cases) {
    const preview::ToolpathStatistics stats = StatisticsOf(c.apt);
    EXPECT_EQ(stats.counts().rapid, 1u) << c.apt;
    EXPECT_EQ(stats.counts().feed, 1u) << c.apt;
    EXPECT_NEAR(stats.rapidLength(), c.rapid, 1e-9) << c.apt;
    EXPECT_NEAR(stats.feedLength(), c.feed, 1e-9) << c.apt;
    // Keeps the latest move, which is the GOHOME/ because it is the last statement in each text.
    struct Last : preview::IToolpathSink {
      void OnMove(const preview::Move& move) override { last = move; }
      preview::Move last;
    } sink;
    preview::ToolpathInterpreter interpreter(sink);
    preview::AptLineJoiner joiner(interpreter);
    joiner.Feed(c.apt, std::strlen(c.apt));
    joiner.Finish();
    EXPECT_EQ(sink.last.kind, preview::MoveKind::Rapid) << c.apt;
    EXPECT_TRUE(sink.last.rapid) << c.apt;
    // Lengths alone would not prove the last case: a shift of 100 in X moves both ends and leaves
    // the distance at 50. Only the end point shows that the system was applied. Exact comparison
    // works because the coordinates are whole numbers.
    EXPECT_TRUE(sink.last.to == c.home) << c.apt;
  }
}

TEST(ToolpathStatistics, EveryMoveKnowsTheLineOfItsStatement) {
  struct Lines : preview::IToolpathSink {
    void OnMove(const preview::Move& move) override {
      firstLines.push_back(move.firstLine);
      lines.push_back(move.line);
    }
    std::vector<std::uint64_t> firstLines, lines;
  } sink;
  preview::ToolpathInterpreter interpreter(sink);
  preview::AptLineJoiner joiner(interpreter);
  const std::string apt =
      "FROM/0,0,9\nGOTO/1,$\n2,3\n\nCIRCLE/0,0,3,0,0,1,5\nGOTO/0,2.2360679775,3\n"
      "CYCLE/DRILL,FEDTO,-1,MMPM,10\nGOTO/5,5,0\nCYCLE/OFF\nNCURV/2,2\nCTRLPT/0,0,0,1,0\nCTRLPT/1,1,1,1,0\nEND\n";
  joiner.Feed(apt.data(), apt.size());
  joiner.Finish();
  // FROM, GOTO, the arc from its CIRCLE/ to its GOTO, the cycle point and
  // its hole, the curve from its header to its last point.
  EXPECT_EQ(sink.firstLines, (std::vector<std::uint64_t>{1, 2, 5, 8, 8, 10}));
  EXPECT_EQ(sink.lines, (std::vector<std::uint64_t>{1, 2, 6, 8, 8, 12}));
}

// Every round adds a new word, a new tool and one move, 200 of each. Past the limits, entries are
// no longer listed but still counted, so listed and unlisted together must give 200.
TEST(ToolpathStatistics, ListsStayBoundedWhateverTheFileHolds) {
  std::string apt;
  for (int i = 0; i < 200; ++i)
    apt += "WORD" + std::to_string(i) + "/1\nLOADTL/" + std::to_string(i) + "\nGOTO/0,0," + std::to_string(i) + "\n";
  const preview::ToolpathStatistics stats = StatisticsOf(apt);
  EXPECT_EQ(stats.passedOver().size(), preview::ToolpathStatistics::kMaxWords);
  EXPECT_EQ(stats.otherWords(), 200u - preview::ToolpathStatistics::kMaxWords);
  EXPECT_EQ(stats.tools().size(), preview::ToolpathStatistics::kMaxTools);
  EXPECT_EQ(stats.unlistedToolMoves(), 200u - preview::ToolpathStatistics::kMaxTools);
  // The move total does not depend on the tool list: moves of unlisted tools are in it too.
  EXPECT_EQ(stats.counts().total(), 200u);
}

}  // namespace

}  // namespace quorlan
