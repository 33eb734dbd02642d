/*
 * Steps assembled INC records through a HandlerHarness and checks the APT text and the loop state
 * that hole cycle points leave behind. A parameter record writes nothing itself: it is decoded
 * into the loop's cycleParameters, and the next cycle point joins those values with its own depth
 * into a CYCLE/ statement, followed by its move. The depth is then kept in the loop, so a further
 * point at the same depth writes its move alone, until a new parameter record clears it. Units and
 * feed rate mode come from the state, not from the records. Checks of whole files, with messages
 * and result, go through ConvertFixture instead.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <optional>

#include "inc/MotionRecords.h"
#include "tests/support/HandlerHarness.h"
#include "writers/cycles/HoleCycles.h"

namespace quorlan {

using testsupport::CrLf;
using testsupport::HandlerHarness;

namespace {

// One cycle code in one record form. Both matter, since a code can have a statement in one form
// and none in the other: 15 writes CYCLE/FACE from the extended form and an empty line from the
// short one.
struct KeywordCase {
  const char* form;  // parameter record form
  int code;
  const char* expected;  // the cycle statement, or "" for an empty line
};

// Parameters: dwell 0.5, feed 12, increment 0.25, orient 45, retract 1,
// rapid-to 0.1, pull-back 0 (extended form); depth -0.75; precision 4.
const KeywordCase kKeywordCases[] = {
    {"CycleParametersExtended", 0, "CYCLE/DRILL,FEDTO,-0.75,IPM,12,DWELL,0.5,RAPTO,0.1,RTRCTO,1,PULBAC,98"},
    {"CycleParametersExtended", 1, "CYCLE/DEEP,FEDTO,-0.75,IPM,12,DWELL,0.5,INCR,0.25,RAPTO,0.1,RTRCTO,1,PULBAC,98"},
    {"CycleParametersExtended", 2, "CYCLE/TAP,FEDTO,-0.75,IPM,12,DWELL,0.5,RAPTO,0.1,RTRCTO,1,PULBAC,98"},
    {"CycleParametersExtended", 3, "CYCLE/REAM,FEDTO,-0.75,IPM,12,DWELL,0.5,RAPTO,0.1,RTRCTO,1,PULBAC,98"},
    {"CycleParametersExtended", 4, "CYCLE/BORE,FEDTO,-0.75,IPM,12,DWELL,0.5,RAPTO,0.1,RTRCTO,1,PULBAC,98,ORIENT,45"},
    {"CycleParametersExtended", 5, "CYCLE/BKBORE,FEDTO,-0.75,IPM,12,DWELL,0.5,RAPTO,0.1,RTRCTO,1,PULBAC,98,ORIENT,45"},
    {"CycleParametersExtended", 6, "CYCLE/LTAP,FEDTO,-0.75,IPM,12,DWELL,0.5,RAPTO,0.1,RTRCTO,1,PULBAC,98"},
    {"CycleParametersExtended", 7, ""},
    {"CycleParametersExtended", 8, ""},
    {"CycleParametersExtended", 9, ""},
    {"CycleParametersExtended", 10,
     "CYCLE/CUSTM1,FEDTO,-0.75,IPM,12,DWELL,0.5,INCR,0.25,RAPTO,0.1,RTRCTO,1,PULBAC,98,ORIENT,45"},
    {"CycleParametersExtended", 11,
     "CYCLE/CUSTM2,FEDTO,-0.75,IPM,12,DWELL,0.5,INCR,0.25,RAPTO,0.1,RTRCTO,1,PULBAC,98,ORIENT,45"},
    {"CycleParametersExtended", 12,
     "CYCLE/CUSTM3,FEDTO,-0.75,IPM,12,DWELL,0.5,INCR,0.25,RAPTO,0.1,RTRCTO,1,PULBAC,98,ORIENT,45"},
    {"CycleParametersExtended", 13, "CYCLE/RIGID,FEDTO,-0.75,IPM,12,DWELL,0.5,RAPTO,0.1,RTRCTO,1,PULBAC,98"},
    {"CycleParametersExtended", 14, "CYCLE/LRIGID,FEDTO,-0.75,IPM,12,DWELL,0.5,RAPTO,0.1,RTRCTO,1,PULBAC,98"},
    {"CycleParametersExtended", 15, "CYCLE/FACE,FEDTO,-0.75,IPM,12,DWELL,0.5,RAPTO,0.1,RTRCTO,1,PULBAC,98"},
    {"CycleParametersExtended", 16, "CYCLE/BRKCHP,FEDTO,-0.75,IPM,12,DWELL,0.5,INCR,0.25,RAPTO,0.1,RTRCTO,1,PULBAC,98"},
    {"CycleParametersExtended", 17, ""},
    {"CycleParametersExtended", 65535, ""},
    {"CycleParameters", 0, "CYCLE/DRILL,FEDTO,-0.75,IPM,12,DWELL,0.5,RAPTO,0.1,RTRCTO,1"},
    {"CycleParameters", 1, "CYCLE/DEEP,FEDTO,-0.75,IPM,12,DWELL,0.5,INCR,0.25,RAPTO,0.1,RTRCTO,1"},
    {"CycleParameters", 5, "CYCLE/BKBORE,FEDTO,-0.75,IPM,12,DWELL,0.5,RAPTO,0.1,RTRCTO,1,ORIENT,45"},
    {"CycleParameters", 7, ""},
    {"CycleParameters", 12, "CYCLE/CUSTM3,FEDTO,-0.75,IPM,12,DWELL,0.5,INCR,0.25,RAPTO,0.1,RTRCTO,1,ORIENT,45"},
    {"CycleParameters", 14, "CYCLE/LRIGID,FEDTO,-0.75,IPM,12,DWELL,0.5,RAPTO,0.1,RTRCTO,1"},
    {"CycleParameters", 15, ""},
    {"CycleParameters", 16, ""},
};

// Holds no state of its own; a test builds a fresh harness from its table row, so rows cannot
// influence one another.
class CycleKeyword : public testing::TestWithParam<KeywordCase> {};

// The rows share the same parameter values, so a difference in the text comes from the code or the
// form. INCR appears for codes 1, 10, 11, 12 and 16, ORIENT for 4, 5, 10, 11 and 12. PULBAC
// belongs to the extended form, so the pullback=0 given here leaves no trace in the short one.
TEST_P(CycleKeyword, WritesTheStatementOfItsForm) {
  const KeywordCase& c = GetParam();
  HandlerHarness h(std::string(c.form) + " code=" + std::to_string(c.code) +
                       " dwell=0.5 feed=12 increment=0.25 orient=45 retract=1 rapto=0.1 pullback=0\n"
                       "CyclePoint 1 2 0 depth=-0.75\n",
                   "-PRECISION 4");
  h.StepAll();
  // The move follows also when the code has no statement.
  EXPECT_EQ(h.Output(), CrLf({c.expected, "MULTAX/OFF", "GOTO/1,2,0"}));
}

// Rows become separate tests, numbered by their position in the table; a row inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Codes, CycleKeyword, testing::ValuesIn(kKeywordCases));

TEST(CycleFeedUnit, FollowsUnitsAndFeedRateMode) {
  const struct {
    int units, mode;
    const char* expected;
  } cases[] = {{0, 0, "CYCLE/DRILL,FEDTO,-1,IPM,3,DWELL,0,RAPTO,0,RTRCTO,0,PULBAC,98"},
               {0, 1, "CYCLE/DRILL,FEDTO,-1,IPR,3,DWELL,0,RAPTO,0,RTRCTO,0,PULBAC,98"},
               {1, 0, "CYCLE/DRILL,FEDTO,-1,MMPM,3,DWELL,0,RAPTO,0,RTRCTO,0,PULBAC,98"},
               {1, 1, "CYCLE/DRILL,FEDTO,-1,MMPR,3,DWELL,0,RAPTO,0,RTRCTO,0,PULBAC,98"}};
  for (const auto& c : cases) {
    HandlerHarness h("CycleParametersExtended code=0 feed=3\nCyclePoint 0 0 0 depth=-1\n");
    // Set before the first step, because the statement takes its unit word from the state at the
    // time the point is handled.
    h.state().units = c.units;
    h.state().feedRateMode = c.mode;
    h.StepAll();
    EXPECT_EQ(h.Output(), CrLf({c.expected, "MULTAX/OFF", "GOTO/0,0,0"})) << c.units << c.mode;
  }
}

// The pair -1 and 5 is wrong in both values, and its message names the units; this is the case
// that fixes the order of the two tests.
TEST(CycleFeedUnit, BrokenStateFailsWithUnitsTestedFirst) {
  const struct {
    int units, mode;
    const char* message;
  } cases[] = {{2, 0, "Invalid units"}, {0, 2, "Invalid feed rate mode"}, {-1, 5, "Invalid units"}};
  for (const auto& c : cases) {
    HandlerHarness h("CycleParametersExtended code=1\nCyclePoint 0 0 0 depth=-1\n");
    h.state().units = c.units;
    h.state().feedRateMode = c.mode;
    try {
      h.StepAll();
      // Reached only if stepping returned normally; without it a missing error would let the test
      // pass.
      ADD_FAILURE() << "no error for " << c.units << "," << c.mode;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// The order of the steps is the test: initial state, short record, point, extended record. The
// second parameter record arrives while depth -2 is active, so it shows what happens to a running
// cycle.
TEST(CycleState, ParametersAreKeptDecodedAndEndTheActiveDepthSilently) {
  HandlerHarness h(
      "CycleParameters code=3 feed=4\n"
      "CyclePoint 0 0 0 depth=-2\n"
      "CycleParametersExtended code=1 feed=9 pullback=1\n");
  // Before any parameter record the extended form's zeros are in force.
  EXPECT_EQ(h.run().loop.cycleParameters.cycleCode, 0);
  // The optional keeps a pull-back of 0 apart from no pull-back at all: 0 makes a point write
  // PULBAC,98, an empty one leaves the word out.
  EXPECT_EQ(h.run().loop.cycleParameters.pullBack, std::optional<std::uint16_t>(0));
  h.Step();
  EXPECT_EQ(h.run().loop.cycleParameters.cycleCode, 3);
  EXPECT_EQ(h.run().loop.cycleParameters.feed, 4.0f);
  // The short form has no such field and empties the optional; a leftover 0 would add PULBAC to
  // the next statement.
  EXPECT_FALSE(h.run().loop.cycleParameters.pullBack);
  h.Step();
  EXPECT_EQ(h.run().loop.cycleDepth, -2.0f);
  // Taken after the point has written its lines, so the comparison below covers just the parameter
  // record.
  const std::string before = h.Output();
  h.Step();
  EXPECT_EQ(h.run().loop.cycleParameters.cycleCode, 1);
  EXPECT_EQ(h.run().loop.cycleParameters.pullBack, std::optional<std::uint16_t>(1));
  // FLT_MAX stands for no active depth. A following point at -2 would therefore compare unequal
  // and write its statement again with the new parameters.
  EXPECT_EQ(h.run().loop.cycleDepth, FLT_MAX);
  EXPECT_EQ(h.Output(), before);  // no CYCLE/OFF
}

// Records replace one another whole, with no merging: the short record's code 0 and feed 4 win
// over the earlier 1 and 9, and no PULBAC is left from the extended one. The later extended record
// brings it back, with pullback=1 written as 99.
TEST(CycleState, APointTakesTheLastParameterRecordWhateverItsForm) {
  const auto outcome = testsupport::ConvertFixture(
      "header\n"
      "CycleParametersExtended code=1 feed=9\n"
      "CycleParameters code=0 feed=4\n"
      "CyclePoint 0 0 0 depth=-2\n"
      "CycleParametersExtended code=16 feed=5 pullback=1\n"
      "CyclePoint 0 0 0 depth=-3\n");
  // The line ends on both sides make this match a whole line, so an extra PULBAC at its end would
  // fail the test.
  EXPECT_NE(outcome.apt.find("\r\nCYCLE/DRILL,FEDTO,-2,IPM,4,DWELL,0,RAPTO,0,RTRCTO,0\r\n"), std::string::npos)
      << outcome.apt;
  EXPECT_NE(outcome.apt.find("\r\nCYCLE/BRKCHP,FEDTO,-3,IPM,5,DWELL,0,INCR,0,RAPTO,0,RTRCTO,0,PULBAC,99\r\n"),
            std::string::npos)
      << outcome.apt;
}

TEST(CycleState, PointsUpdateTheLastPosition) {
  HandlerHarness h(
      "CyclePoint 1 2 3 depth=-1\n"
      "CyclePointAxis 4 5 6 depth=-1 axis=0,1,0\n"
      "CyclePoint 7 8 9 depth=-1\n");
  h.Step();
  EXPECT_EQ(h.run().loop.lastPosition.point, (Vector3f{1, 2, 3}));
  // The record carries no axis; 0,0,1 is what the last position starts with.
  EXPECT_EQ(h.run().loop.lastPosition.axis, (Vector3f{0, 0, 1}));
  h.Step();
  EXPECT_EQ(h.run().loop.lastPosition.point, (Vector3f{4, 5, 6}));
  EXPECT_EQ(h.run().loop.lastPosition.axis, (Vector3f{0, 1, 0}));
  h.Step();
  // A point without an axis leaves the axis of the last position alone.
  EXPECT_EQ(h.run().loop.lastPosition.point, (Vector3f{7, 8, 9}));
  EXPECT_EQ(h.run().loop.lastPosition.axis, (Vector3f{0, 1, 0}));
}

TEST(CycleState, DepthIsComparedInSinglePrecision) {
  // 0.1 and 0.100000001 are the same float32: one statement for both points.
  HandlerHarness h(
      "CycleParametersExtended code=0\n"
      "CyclePoint 0 0 0 depth=0.1\n"
      "CyclePoint 1 0 0 depth=0.100000001\n");
  h.StepAll();
  // Had the depths counted as different, a second CYCLE/DRILL would stand between the two GOTO
  // lines.
  EXPECT_EQ(h.Output(), CrLf({"CYCLE/DRILL,FEDTO,0.1,IPM,0,DWELL,0,RAPTO,0,RTRCTO,0,PULBAC,98", "MULTAX/OFF",
                              "GOTO/0,0,0", "GOTO/1,0,0"}));
}

}  // namespace

namespace {

// The length given in the fixture counts units of two bytes: length=18 is reported as 36 bytes,
// against the 34 expected. Parameter records and points fail with different first lines, so the
// two kinds must not be handled alike. Byte 96 is the 94-byte header plus the two bytes of the
// empty Stop.
TEST(CycleRecords, WrongLengths) {
  const struct {
    const char* record;
    const char* message;
    const char* where;  // the faulty record follows one Stop: byte 96, number 2
  } cases[] = {
      {"CycleParameters code=1 length=18", "Ungültiges Format beim Lesen der INC Einträge vorgefunden!",
       "Typ 81 (CycleParameters), Länge 36 statt 34 Bytes"},
      {"CycleParametersExtended code=1 length=35", "Ungültiges Format beim Lesen der INC Einträge vorgefunden!",
       "Typ 83 (CycleParametersExtended), Länge 70 statt 72 Bytes"},
      {"CyclePoint 1 2 3 depth=-1 length=9", "Invalid INC record encountered",
       "Typ 82 (CyclePoint), Länge 18 statt 16 Bytes"},
      {"CyclePointAxis 1 2 3 depth=-1 length=13", "Invalid INC record encountered",
       "Typ 182 (CyclePointAxis), Länge 26 statt 28 Bytes"},
  };
  for (const auto& c : cases) {
    const testsupport::ConversionOutcome outcome =
        testsupport::ConvertFixture(std::string("header\nStop\n") + c.record + "\nStop\n");
    EXPECT_EQ(outcome.result, -1) << c.record;
    EXPECT_EQ(outcome.messages, std::string(c.message) + "\nOrt: Byte 96, Eintrag 2, " + c.where + "\n") << c.record;
    // What was written before the faulty record stays in the file, and the Stop behind it is not
    // reached: one STOP, not two.
    EXPECT_EQ(outcome.apt, testsupport::Opening() + CrLf({"STOP"})) << c.record;
  }
}

}  // namespace

}  // namespace quorlan
