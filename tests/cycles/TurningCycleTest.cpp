/*
 * Checks the SET/ block written for a turning cycle record, and the shape brackets. The block
 * needs both the -TC switch and a turningCycleContext in the loop: the context gives the cycle
 * word and the feed unit, the record gives the numbers. If either is missing the record is passed
 * over whatever its length, while with both a wrong length is a format error. Tests that set the
 * context by hand do so between building the harness and stepping; the last test lets an operation
 * and tool changes build it.
 */
#include <gtest/gtest.h>

#include "inc/IncErrors.h"
#include "tests/support/HandlerHarness.h"

namespace quorlan {

using testsupport::CrLf;
using testsupport::HandlerHarness;

namespace {

// The two values of a pair differ, such as depth1 and depth2 or leadin and leadout, so a swap
// would show in the block.
const char* kFullRecord =
    "TurningCycleData depth1=2.5 depth2=0.25 feed=0.012 retract=1.5 rapto=0.2 sclear=0.05 stock1=0.01 "
    "stock2=0.02 cutang=-3 retand=45 leadin=30,0.1 leadout=60,0.2 plunge=0.004 finpas=2 sprpas=1\n";

TEST(TurningCycle, WritesTheBlockWithSixDecimalsWhateverThePrecision) {
  // With two decimals the feed 0.012 would shrink to 0.01; the block must still say 0.012000.
  for (const char* args : {"-TC", "-TC -PRECISION 2"}) {
    HandlerHarness h(std::string(kFullRecord) + "Stop\n", args);
    h.run().loop.turningCycleContext = context::TurningCycleContext{1, false, false};
    h.StepAll();
    EXPECT_EQ(
        h.Output(),
        CrLf({"CYCLE/TURN", "SET/DEPTH, 2.500000, 0.250000", "SET/RAPTO, 0.200000", "SET/RTRCTO, 1.500000",
              "SET/SCLEAR, 0.050000", "SET/STOCK, 0.010000, 0.020000", "SET/CUTANG, -3.000000", "SET/RETAND, 45.000000",
              "SET/LEAD, IN, ATANGL, 30.000000, LENGTH, 0.100000", "SET/LEAD, OUT, ATANGL, 60.000000, LENGTH, 0.200000",
              "SET/FEED, IPM, 0.012000", "SET/PLUNGE, IPM, 0.004000", "SET/FINPAS, 2", "SET/SPRPAS, 1", "STOP"}))
        << args;
  }
}

// Kinds 2 and 7 both give CYCLE/FACE, so that word is not tied to the value 2. Feed and plunge
// share one unit word, and a negative plunge is written with its sign.
TEST(TurningCycle, KindAndFeedUnitWord) {
  const struct {
    int kind;
    bool metric, perRevolution;
    const char *cycle, *unit;
  } cases[] = {{1, false, false, "CYCLE/TURN", "IPM"},
               {2, false, true, "CYCLE/FACE", "IPR"},
               {2, true, false, "CYCLE/FACE", "MMPM"},
               {1, true, true, "CYCLE/TURN", "MMPR"},
               {7, false, false, "CYCLE/FACE", "IPM"}};
  for (const auto& c : cases) {
    HandlerHarness h("TurningCycleData feed=0.5 plunge=-1\n", "-TC");
    h.run().loop.turningCycleContext = context::TurningCycleContext{c.kind, c.metric, c.perRevolution};
    h.StepAll();
    const std::string out = h.Output();
    // The text up to the first carriage return is the first line of the block.
    EXPECT_EQ(out.substr(0, out.find('\r')), c.cycle);
    EXPECT_NE(out.find(std::string("SET/FEED, ") + c.unit + ", 0.500000\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("SET/PLUNGE, ") + c.unit + ", -1.000000\r\n"), std::string::npos) << out;
  }
}

// 4294967295 has all 32 bits set, which read as a signed number is -1.
TEST(TurningCycle, PassCountsAreSigned) {
  HandlerHarness h("TurningCycleData finpas=-3 sprpas=4294967295\n", "-TC");
  h.run().loop.turningCycleContext = context::TurningCycleContext{};
  h.StepAll();
  EXPECT_NE(h.Output().find("SET/FINPAS, -3\r\nSET/SPRPAS, -1\r\n"), std::string::npos) << h.Output();
}

// The second depth also shows that the value is carried in double precision: a float32 of this
// size moves in steps of 1/128 and would print as -123456.125000.
TEST(TurningCycle, RoundsToSixDecimals) {
  HandlerHarness h("TurningCycleData depth1=0.0000015 depth2=-123456.1234567 stock1=1e20 stock2=-0.0000001\n", "-TC");
  h.run().loop.turningCycleContext = context::TurningCycleContext{};
  h.StepAll();
  EXPECT_NE(h.Output().find("SET/DEPTH, 0.000002, -123456.123457\r\n"), std::string::npos) << h.Output();
  // No exponent for large values; a negative value that rounds to zero keeps its sign, as printf does.
  EXPECT_NE(h.Output().find("SET/STOCK, 100000000000000000000.000000, -0.000000\r\n"), std::string::npos) << h.Output();
}

// A record that is passed over is not checked, so 100 or 6 bytes do no harm here, though the same
// 100 bytes fail once switch and context are both there.
TEST(TurningCycle, PassedOverWithoutSwitchOrContextWhateverItsLength) {
  const struct {
    const char* args;
    bool context;
  } cases[] = {{"", true}, {"-TC", false}, {"", false}};
  for (const auto& c : cases) {
    const struct {
      const char* records;
      const char* expected;
    } skips[] = {{"TurningCycleData depth1=1\nStop\n", "STOP\r\n"},
                 {"record TurningCycleData zeros:100\nStop\n", "STOP\r\n"},
                 {"record TurningCycleData zeros:6\nStop\n", "STOP\r\n"},
                 // The length byte says more than the file holds: passed over to the end.
                 {"record TurningCycleData length=64 zeros:10\n", ""}};
    for (const auto& s : skips) {
      HandlerHarness h(s.records, c.args);
      if (c.context) h.run().loop.turningCycleContext = context::TurningCycleContext{};
      h.StepAll();
      EXPECT_EQ(h.Output(), s.expected) << c.args << " " << s.records;
      // The reader must stop exactly at the end, even where the length byte claims 128 bytes and
      // 10 are there.
      EXPECT_EQ(h.Position(), h.run().reader.Length());
    }
  }
}

TEST(TurningCycle, WrongLengthWithSwitchAndContextIsAFormatError) {
  const std::string cases[] = {
      "record TurningCycleData zeros:100\n",           // 100 bytes
      "TurningCycleData length=65\n",                  // the length byte says 130
      "record TurningCycleData length=64 zeros:100\n"  // 128 said, the file ends after 100
  };
  for (const std::string& records : cases) {
    HandlerHarness h(records, "-TC");
    h.run().loop.turningCycleContext = context::TurningCycleContext{};
    EXPECT_THROW(h.StepAll(), inc::FormatError) << records;
    // The error comes before the first line of the block, so no half-written cycle is left behind.
    EXPECT_EQ(h.Output(), "");
  }
}

TEST(ShapeBracket, WrittenOnlyWithTheSwitchAndWithoutNeedingAContext) {
  HandlerHarness off("ShapeStart\nShapeEnd\n");
  off.StepAll();
  EXPECT_EQ(off.Output(), "");
  HandlerHarness on("ShapeStart\nShapeEnd\n", "-TC");
  on.StepAll();
  EXPECT_EQ(on.Output(), CrLf({"SHAPE/START", "SHAPE/END"}));
}

}  // namespace

namespace {

TEST(TurningCycle, UnitWordFollowsTheToolChangesAfterTheOperation) {
  // A first short tool change with a units bit makes the context metric; a
  // full tool change per revolution makes it per revolution.
  HandlerHarness h(
      "Operation 1\n"
      "ToolChangeShort tool=1 units=1\n"
      "ToolChange tool=2 perrev=1\n"
      "TurningCycleData feed=0.2 plunge=0.05\n",
      "-TC");
  // The second tool change names no units, yet the word stays MMPR: what the first one set is kept
  // and the per-revolution mark is added to it.
  h.StepAll();
  // Stops here if no context was built, since the record would then be passed over and the checks
  // below would fail without showing why.
  ASSERT_TRUE(h.run().loop.turningCycleContext.has_value());
  const std::string out = h.Output();
  EXPECT_NE(out.find("CYCLE/TURN\r\n"), std::string::npos) << out;
  EXPECT_NE(out.find("SET/FEED, MMPR, 0.200000\r\nSET/PLUNGE, MMPR, 0.050000\r\n"), std::string::npos) << out;
}

}  // namespace

}  // namespace quorlan
