/*
 * Runs coordinate system and construction view records through HandlerHarness, and calls the
 * writers directly with frames of its own. Checks cover the lines written and, for records, the
 * frame left in the modal state, which later records would see. The two are compared separately
 * because the switches can make them differ.
 */
#include <gtest/gtest.h>

#include "apt/HeldText.h"
#include "tests/auxiliary/AuxiliaryHarness.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/TestSupport.h"
#include "writers/auxiliary/CoordinateSystems.h"

namespace quorlan {

namespace {

using testsupport::CrLf;

// Components are compared exactly, but 0 and -0 count as equal. The sign of a zero is checked by
// the written text instead.
void ExpectFrameEq(const context::CoordinateFrame& a, const context::CoordinateFrame& b) {
  const Vector3* rowsA[] = {&a.R0, &a.R1, &a.R2, &a.T};
  const Vector3* rowsB[] = {&b.R0, &b.R1, &b.R2, &b.T};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rowsA[i]->x, rowsB[i]->x) << "row " << i;
    EXPECT_EQ(rowsA[i]->y, rowsB[i]->y) << "row " << i;
    EXPECT_EQ(rowsA[i]->z, rowsB[i]->z) << "row " << i;
  }
}

// A quarter turn about z with its origin at (10, 0, 0).
const context::CoordinateFrame kTurned{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {10, 0, 0}};
// Must describe the same frame as kTurned, which the tests use as the expected result of reading
// it.
const char* const kTurnedRecord = "CoordinateSystem r0=0,1,0 r1=-1,0,0 r2=0,0,1 t=10,0,0";
// Its inverse: the columns as rows, the origin -(T.R0, T.R1, T.R2).
const context::CoordinateFrame kTurnedInverse{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {-0.0, 10, -0.0}};

context::ConversionSettings Settings(bool world, bool reverse, bool cview = false) {
  context::ConversionSettings settings = auxtest::WriterHarness::DefaultSettings();
  settings.worldCoordinates = world;
  settings.reverseLcs = reverse;
  settings.cviewInfo = cview;
  return settings;
}

TEST(ConstructionView, WithViewLinesAsInTheExample) {
  // The record gives no rows, so unit rows are written and kept.
  testsupport::HandlerHarness harness("ConstructionView name=\"TOP\" number=3 t=10,0,5", Settings(false, false, true));
  harness.StepAll();
  EXPECT_EQ(harness.Output(),
            CrLf({"PPRINT/CView 3, TOP", "PPRINT/ONXY=0, FROMXY=89.9999999952", "DEFCV/3,ONXY,0,FROMXY,89.9999999952",
                  "REMARK/VIEWNAME:TOP", "MCS/$", "1,0,0,$", "0,1,0,$", "0,0,1,$", "10,0,5"}));
  context::CoordinateFrame frame;
  frame.T = {10, 0, 5};
  ExpectFrameEq(harness.state().coordinateFrame, frame);
}

struct WorldCase {
  const char* name;
  bool world;
  bool reverse;
  // The lines written and the frame kept are separate fields because they differ when both
  // switches are on: the frame is written as read, yet its inverse is kept.
  std::vector<std::string> written;
  context::CoordinateFrame kept;
};

class WorldCoordinates : public testing::TestWithParam<WorldCase> {};

TEST_P(WorldCoordinates, WritesAndKeepsTheRightFrame) {
  testsupport::HandlerHarness harness(kTurnedRecord, Settings(GetParam().world, GetParam().reverse));
  harness.StepAll();
  EXPECT_EQ(harness.Output(), CrLf(GetParam().written));
  ExpectFrameEq(harness.state().coordinateFrame, GetParam().kept);
}

const std::vector<std::string> kAsRead{"MCS/$", "0,1,0,$", "-1,0,0,$", "0,0,1,$", "10,0,0"};
// The negative zeros of the inverse origin reach the text, as trimming drops digits but not the
// sign.
const std::vector<std::string> kInverse{"MCS/$", "0,-1,0,$", "1,0,0,$", "0,0,1,$", "-0,10,-0"};

INSTANTIATE_TEST_SUITE_P(Switches, WorldCoordinates,
                         testing::Values(WorldCase{"Local", false, false, kAsRead, kTurned},
                                         WorldCase{"ReverseAloneChangesNothing", false, true, kAsRead, kTurned},
                                         WorldCase{"World", true, false, kInverse, kTurnedInverse},
                                         WorldCase{"WorldReverse", true, true, kAsRead, kTurnedInverse}),
                         [](const testing::TestParamInfo<WorldCase>& info) { return std::string(info.param.name); });

TEST(WriteCoordinateSystem, HeldLinesGoToTheHeldTextWithLineFeeds) {
  apt::SpillText held;
  // Text held earlier must stay in front, and its line end shows the form expected of the lines
  // added after it: a line feed without a carriage return.
  held.Append("OPERTN/1\n");
  apt::HeldTextOut heldOut(held);
  writers::WriteViewLines(heldOut, writers::ViewDescription{7, "SIDE"}, kTurned, 10);
  writers::WriteCoordinateSystem(heldOut, 6, 10, kTurned);
  EXPECT_EQ(held.ToString(),
            "OPERTN/1\nPPRINT/CView 7, SIDE\nPPRINT/ONXY=0, FROMXY=89.9999999952\n"
            "DEFCV/7,ONXY,0,FROMXY,89.9999999952\nREMARK/VIEWNAME:SIDE\n"
            "MCS/$\n0,1,0,$\n-1,0,0,$\n0,0,1,$\n10,0,0\n");
}

TEST(WriteCoordinateSystem, RowNoiseAtTheVectorPrecisionKeepsItsSign) {
  auxtest::WriterHarness harness;
  // The origin is printed with the first precision, 6, where 0.0000001 becomes 0; at 10 it would
  // show in full. The row entry has eleven decimals and rounds to -0 at the second precision, 10.
  context::CoordinateFrame frame{{1, -0.00000000001, 0}, {0, 1, 0}, {0, 0, 1}, {0.0000001, 0, 0}};
  writers::WriteCoordinateSystem(harness.out(), 6, 10, frame);
  EXPECT_EQ(harness.Text(), CrLf({"MCS/$", "1,-0,0,$", "0,1,0,$", "0,0,1,$", "0,0,0"}));
}

struct AngleCase {
  Vector3 r2;
  int vectorPrecision;
  const char* onxy;
};

class ViewAngles : public testing::TestWithParam<AngleCase> {};

TEST_P(ViewAngles, AzimuthAndElevationOfR2) {
  auxtest::WriterHarness harness;
  context::CoordinateFrame frame;
  // The other rows keep their defaults, since the angles under test come from R2.
  frame.R2 = GetParam().r2;
  writers::WriteViewLines(harness.out(), {1, "V"}, frame, GetParam().vectorPrecision);
  const std::string text = harness.Text();
  const std::size_t start = text.find("PPRINT/ONXY=");
  // Without the assertion a missing line would make substr throw on npos instead of giving a clear
  // failure.
  ASSERT_NE(start, std::string::npos);
  EXPECT_EQ(text.substr(start, text.find("\r\n", start) - start), GetParam().onxy);
}

// A zero vector and one along z have no azimuth and must print 0. (-1, 0, 1) is not of unit length
// and still gives 45, so the elevation cannot be read from z alone. Straight up prints 90 at six
// digits, where the 89.9999999952 seen at ten rounds up.
INSTANTIATE_TEST_SUITE_P(Directions, ViewAngles,
                         testing::Values(AngleCase{{1, 0, 0}, 10, "PPRINT/ONXY=0, FROMXY=0"},
                                         AngleCase{{0, -1, 0}, 10, "PPRINT/ONXY=-89.9999999952, FROMXY=0"},
                                         AngleCase{{0, 0, -1}, 10, "PPRINT/ONXY=0, FROMXY=-89.9999999952"},
                                         AngleCase{{0, 0, 0}, 10, "PPRINT/ONXY=0, FROMXY=0"},
                                         AngleCase{{0, 0, 1}, 6, "PPRINT/ONXY=0, FROMXY=90"},
                                         AngleCase{{-1, 0, 1}, 4, "PPRINT/ONXY=180, FROMXY=45"}));

}  // namespace

}  // namespace quorlan
