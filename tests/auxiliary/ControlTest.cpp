/*
 * Feeds auxiliary records as text through HandlerHarness and checks what comes out. StepAll
 * handles the records, after which a test compares Output() with CR LF lines or looks at the loop
 * state in run(). State a test needs beforehand is set between construction and StepAll.
 */
#include <gtest/gtest.h>

#include <climits>

#include "inc/ToolRecords.h"
#include "tests/support/HandlerHarness.h"
#include "writers/auxiliary/WireSettings.h"

namespace quorlan {

using testsupport::CrLf;
using testsupport::HandlerHarness;

namespace {

TEST(FixedStatements, EachRecordWritesItsText) {
  // A delay without a unit reads like unit 0, and unit 1 adds REV. The count 65535 must not turn
  // into -1, while WIRE/FLOOD does take a negative number.
  const struct {
    const char* record;
    const char* statement;
  } cases[] = {
      {"Stop", "STOP"},
      {"OptionalStop", "OPSTOP"},
      {"CoolantOff", "COOLNT/OFF"},
      {"CoolantOn", "COOLNT/ON"},
      {"PartChangeOut", "PARTCH/OUT"},
      {"PartChangeIn", "PARTCH/IN"},
      {"WireThread", "WIRE/THREAD"},
      {"WireCut", "WIRE/CUT"},
      {"WireDrill", "WIRE/DRILL"},
      {"WireSub", "WIRE/SUB"},
      {"WireFlood 2", "WIRE/FLOOD,2"},
      {"WireFlood -3", "WIRE/FLOOD,-3"},
      {"Delay 5", "DELAY/5"},
      {"Delay 5 unit=1", "DELAY/5,REV"},
      {"Delay 65535 unit=0", "DELAY/65535"},
  };
  for (const auto& c : cases) {
    // A new harness for each case keeps state left by one record from changing the next.
    HandlerHarness h(std::string(c.record) + "\n");
    h.StepAll();
    EXPECT_EQ(h.Output(), CrLf({c.statement})) << c.record;
  }
}

TEST(FixedStatements, SilentCases) {
  // Units other than 0 and 1 drop the whole delay statement, not just its suffix. Row brackets
  // need the -B switch.
  for (const char* records : {"Delay 5 unit=2\n", "Delay 5 unit=65535\n", "RowStart\nRowEnd\n", "CycleOff\n"}) {
    HandlerHarness h(records);
    h.StepAll();
    EXPECT_EQ(h.Output(), "") << records;
  }
}

TEST(FixedStatements, RowBracketsWithTheSwitch) {
  HandlerHarness h("RowStart\nRowEnd\n", "-B");
  h.StepAll();
  EXPECT_EQ(h.Output(), CrLf({"ROW/START", "ROW/END"}));
}

TEST(FixedStatements, CoolantRecordsLeaveTheLastToolChangeAlone) {
  HandlerHarness h("CoolantOn\nCoolantOff\n");
  // Set before the records run, with a coolant code that an overwrite by either record would be
  // likely to change.
  h.run().loop.lastToolChange = writers::ToolChange{.toolNumber = 9, .coolantCode = 3};
  h.StepAll();
  // Ends the test if the tool change is gone, before the lines below dereference it.
  ASSERT_TRUE(h.run().loop.lastToolChange);
  EXPECT_EQ(h.run().loop.lastToolChange->coolantCode, 3);
  EXPECT_EQ(h.run().loop.lastToolChange->toolNumber, 9);
}

TEST(WireSettingsStatements, ExampleAtPrecisionFour) {
  HandlerHarness h("WireSettings power1=5 power2=2.5 taper=0 spark=12 wire=1\n", "-PRECISION 4");
  h.StepAll();
  // One record gives four statements in this order, and the two powers share the first.
  EXPECT_EQ(h.Output(), CrLf({"SET/POWER,5,2.5", "SET/TAPER,0", "SET/SPARK,12", "SET/WIRE,1"}));
}

TEST(WireSettingsStatements, WireSwitchComparesTheWidenedValueWithTheDouble) {
  const struct {
    const char* value;
    // Read as a float, 0.1 widens to about 0.10000000149, just above the double 0.1, and gives 1.
    // Compared as floats the two would be equal.
    const char* statement;
  } cases[] = {{"0.1", "SET/WIRE,1"}, {"0.05", "SET/WIRE,0"}, {"0", "SET/WIRE,0"}, {"-5", "SET/WIRE,0"}};
  for (const auto& c : cases) {
    HandlerHarness h(std::string("WireSettings wire=") + c.value + "\n");
    h.StepAll();
    // The leading line end makes this match a whole statement. It also needs some line before it,
    // which the power, taper and spark statements provide.
    EXPECT_NE(h.Output().find(std::string("\r\n") + c.statement + "\r\n"), std::string::npos) << c.value;
  }
}

TEST(WireSettingsStatements, FloatValuesShowTheirSinglePrecision) {
  HandlerHarness h("WireSettings power1=0.1 power2=-1.25 taper=1.5 spark=0.3\n", "-PRECISION 10");
  h.StepAll();
  EXPECT_EQ(h.Output(),
            CrLf({"SET/POWER,0.1000000015,-1.25", "SET/TAPER,1.5", "SET/SPARK,0.3000000119", "SET/WIRE,0"}));
}

TEST(WireSettingsRegister, ReplacesTheCompensationRegisterTruncatedTowardZero) {
  const struct {
    const char* value;
    std::int32_t expected;
  } cases[] = {{"-2.7", -2},
               {"2.7", 2},
               {"0", 0},
               {"17", 17},
               {"-0.5", 0},
               // No int32 holds these: the machine's truncation gives INT32_MIN.
               {"3e9", INT32_MIN},
               {"-3e9", INT32_MIN},
               {"nan", INT32_MIN},
               {"inf", INT32_MIN}};
  for (const auto& c : cases) {
    HandlerHarness h(std::string("WireSettings compensation=") + c.value + "\n");
    // A starting value that no case expects, so that the cases expecting 0 prove the register was
    // written.
    h.run().loop.compensationRegister = 0x11111111;
    h.run().loop.lastToolChange = writers::ToolChange{.toolNumber = 4, .compensationRegister = 5};
    h.StepAll();
    EXPECT_EQ(h.run().loop.compensationRegister, c.expected) << c.value;
    // The tool change itself stays as it was read.
    EXPECT_EQ(h.run().loop.lastToolChange->compensationRegister, 5) << c.value;
    EXPECT_EQ(h.run().loop.lastToolChange->toolNumber, 4) << c.value;
  }
}

}  // namespace

}  // namespace quorlan
