#include <gtest/gtest.h>

#include "inc/IncErrors.h"
#include "tests/support/HandlerHarness.h"

namespace quorlan {

using testsupport::CrLf;
using testsupport::HandlerHarness;

namespace {

std::string Point(double x, double y, double z) {
  return "record FeedPoint f32:" + std::to_string(x) + " f32:" + std::to_string(y) + " f32:" + std::to_string(z) + "\n";
}

// The example thread: depth 0.5, start 3, increments 0.1 and 0.05, infeed
// 29.5, pull-back 1 and 2, 8 threads per unit, repeated twice.
std::string Thread(int flags, const std::string& extra = "") {
  return "ThreadCycle flags=" + std::to_string(flags) +
         " depth=0.5 start=3 incr1=0.1 incr2=0.05 angle=29.5 pullback1=1 pullback2=2 tpu=8 repeat=2 " + extra + "\n";
}

std::string Convert(const std::string& records) {
  HandlerHarness h(records, "-PRECISION 4");
  h.StepAll();
  return h.Output();
}

TEST(ThreadStatement, FlagsChooseHandDirectionAndStraightDiameter) {
  const struct {
    int flags;
    const char* expected;
  } cases[] = {
      {0,
       "THRDSQ/RIGHT,OUT,START,0,3,LENGTH,20,DIAMTR,20,19,INCR,0.1,0.05,ATANGL,29.5,PULBAC,1,2,PITCH,0.125,REPEAT,2"},
      {1, "THRDSQ/LEFT,OUT,START,0,3,LENGTH,20,DIAMTR,20,19,INCR,0.1,0.05,ATANGL,29.5,PULBAC,1,2,PITCH,0.125,REPEAT,2"},
      {2, "THRDSQ/LEFT,IN,START,0,3,LENGTH,20,DIAMTR,20,21,INCR,0.1,0.05,ATANGL,29.5,PULBAC,1,2,PITCH,0.125,REPEAT,2"},
      {3, "THRDSQ/RIGHT,IN,START,0,3,LENGTH,20,DIAMTR,20,21,INCR,0.1,0.05,ATANGL,29.5,PULBAC,1,2,PITCH,0.125,REPEAT,2"},
      // Only bits 0 and 1 count.
      {0xFFFC,
       "THRDSQ/RIGHT,OUT,START,0,3,LENGTH,20,DIAMTR,20,19,INCR,0.1,0.05,ATANGL,29.5,PULBAC,1,2,PITCH,0.125,REPEAT,2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Convert(Thread(c.flags) + Point(0, 10, 0) + Point(-20, 10, 0) + "CycleOff\n"), CrLf({c.expected}))
        << c.flags;
}

TEST(ThreadStatement, TaperAngleAndItsSign) {
  const struct {
    int flags;
    double lastX, lastY;
    const char* diameterPart;
  } cases[] = {
      // atan(2 / 20) x 57.29577951 = 5.710593137
      {0, -20, 12, "LENGTH,20,DIAMTR,0,1,TAPER,0,20,5.7106"},
      {1, -20, 12, "LENGTH,20,DIAMTR,0,1,TAPER,0,20,5.7106"},
      {2, -20, 12, "LENGTH,20,DIAMTR,0,1,TAPER,0,20,-5.7106"},
      {0, 20, 8, "LENGTH,20,DIAMTR,0,1,TAPER,0,20,-5.7106"},
      {3, 20, 8, "LENGTH,20,DIAMTR,0,1,TAPER,0,20,5.7106"},
      // The same x at both ends: a right angle, sign by the rise, then by bit 1.
      {0, 0, 12, "LENGTH,0,DIAMTR,0,1,TAPER,0,20,90"},
      {0, 0, 8, "LENGTH,0,DIAMTR,0,1,TAPER,0,20,-90"},
      {2, 0, 12, "LENGTH,0,DIAMTR,0,1,TAPER,0,20,-90"},
      // A rise of 0.0001 or less is a straight thread.
      {0, -20, 10.00005, "LENGTH,20,DIAMTR,20,19"},
  };
  for (const auto& c : cases) {
    const std::string out = Convert(Thread(c.flags) + Point(0, 10, 0) + Point(c.lastX, c.lastY, 0) + "CycleOff\n");
    EXPECT_NE(out.find(std::string(",START,0,3,") + c.diameterPart + ",INCR,0.1,0.05,"), std::string::npos)
        << c.flags << " " << c.lastX << " " << c.lastY << ": " << out;
  }
}

TEST(ThreadStatement, PitchAndUnsignedCounts) {
  const struct {
    std::string fields;
    const char* tail;
  } cases[] = {
      {"tpu=0", ",PITCH,0,REPEAT,2"},
      {"tpu=-4", ",PITCH,0,REPEAT,2"},
      {"tpu=3", ",PITCH,0.3333,REPEAT,2"},
      {"repeat=-1", ",PITCH,0.125,REPEAT,65535"},
  };
  for (const auto& c : cases) {
    const std::string out = Convert(Thread(0, c.fields) + Point(0, 10, 0) + Point(-20, 10, 0) + "CycleOff\n");
    EXPECT_NE(out.find(std::string(c.tail) + "\r\n"), std::string::npos) << c.fields << ": " << out;
  }
  const std::string out = Convert(Thread(0, "start=-1") + Point(1.5, 10, 0) + "CycleOff\n");
  EXPECT_NE(out.find("THRDSQ/RIGHT,OUT,START,1.5,65535,LENGTH,0,DIAMTR,20,19,"), std::string::npos) << out;
}

TEST(ThreadSequence, EndRecordRightAfterTheFirstPointIsLeftForTheLoop) {
  for (const char* end : {"CycleOff", "RowEnd"}) {
    HandlerHarness h(Thread(0) + Point(0, 10, 0) + end + "\nStop\n");
    ASSERT_TRUE(h.Step());
    EXPECT_EQ(h.run().reader.PeekRecordType(), static_cast<int>(*inc::RecordCodeByName(end))) << end;
    // First and last point are the same: no length.
    EXPECT_NE(h.Output().find("LENGTH,0,"), std::string::npos) << end;
  }
}

TEST(ThreadSequence, LaterEndRecordIsConsumedWithThePoints) {
  for (const char* end : {"CycleOff", "RowEnd"}) {
    HandlerHarness h(Thread(0) + Point(0, 10, 0) + Point(-5, 10, 0) + Point(-7, 10, 0) + "Stop\n" + end +
                     "\nOptionalStop\n");
    ASSERT_TRUE(h.Step());
    EXPECT_EQ(h.run().reader.PeekRecordType(), inc::type::OptionalStop) << end;
    // The third point is the last one; the empty record between is accepted.
    EXPECT_NE(h.Output().find("LENGTH,7,"), std::string::npos) << end << ": " << h.Output();
  }
}

TEST(ThreadSequence, PointOfAConsumedEndRecordBecomesTheLastPoint) {
  HandlerHarness h(Thread(0) + Point(0, 10, 0) + Point(-5, 10, 0) + "record CycleOff f32:-9 f32:10 f32:0\nStop\n");
  ASSERT_TRUE(h.Step());
  EXPECT_EQ(h.run().reader.PeekRecordType(), inc::type::Stop);
  EXPECT_NE(h.Output().find("LENGTH,9,"), std::string::npos) << h.Output();
}

TEST(ThreadSequence, MalformedOrCutOffSequencesAreFormatErrors) {
  const std::string cases[] = {
      Thread(0),                                                              // no first point at all
      Thread(0) + "raw 01",                                                   // a type byte without a length byte
      Thread(0) + "record FeedPoint f32:0 f32:10 f32:0 f32:0",                // first record of 16 bytes
      Thread(0) + "Stop\nCycleOff\n",                                         // first record empty
      Thread(0) + "record FeedPoint length=6 f32:0 f32:10",                   // first point cut off
      Thread(0) + Point(0, 10, 0),                                            // the file ends after the first point
      Thread(0) + Point(0, 10, 0) + Point(1, 10, 0),                          // ... or after a later one
      Thread(0) + Point(0, 10, 0) + "Delay 5\nCycleOff\n",                    // a 4-byte record in the sequence
      Thread(0) + Point(0, 10, 0) + "record FeedPoint length=6 f32:1 f32:2",  // a later point cut off
  };
  for (const std::string& records : cases) {
    HandlerHarness h(records);
    EXPECT_THROW(h.StepAll(), inc::FormatError) << records;
    EXPECT_EQ(h.Output(), "") << records;
  }
}

}  // namespace

}  // namespace quorlan
