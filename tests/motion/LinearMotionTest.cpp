/*
 * Checks the text of straight moves and of the statements that come with them: MULTAX, FEDRAT,
 * SRFVCT and GOTO. The overloads of WriteGoto take a point, then also an axis, then also a surface
 * vector with a cutter, and the expected lines show their order: mode, feed, contact point,
 * position. The modal state carries over between calls, so tests that are not about the mode often
 * set it first to keep its line out.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "apt/HeldText.h"
#include "tests/motion/MotionFixture.h"
#include "tests/support/TestSupport.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/LinearMotion.h"

namespace quorlan {

namespace {

using motiontest::Cutter;
using motiontest::WriterFixture;
using testsupport::CrLf;

// A point is mapped by subtracting T and multiplying with the rows, a direction by the rows alone.
// So the point (10,1,0) becomes (1,0,0) and the direction (1,0,0) becomes (0,-1,0).
context::CoordinateFrame QuarterTurnAboutZ() {
  context::CoordinateFrame frame;
  frame.R0 = {0, 1, 0};
  frame.R1 = {-1, 0, 0};
  frame.T = {10, 0, 0};
  return frame;
}

TEST(WriteGoto, PointAxisAndWideningAtTheTwoPrecisions) {
  WriterFixture f;
  f.settings.precision = 4;
  // The point is rounded to the 4 places set above, while the axis keeps more. Widening the float
  // 0.6 to double brings out its stored value, 0.6000000238.
  writers::WriteGoto(f.out, f.context, {1.23456f, 0, 0}, {0.6f, 0.8f, 0}, context::FeedKind::Keep);
  // The overload without an axis turns the mode off again, so two calls on one fixture show both
  // switches.
  writers::WriteGoto(f.out, f.context, {1.23456f, 0, 0}, context::FeedKind::Keep);
  EXPECT_EQ(f.Output(),
            CrLf({"MULTAX/ON", "GOTO/1.2346,0,0,0.6000000238,0.8000000119,0", "MULTAX/OFF", "GOTO/1.2346,0,0"}));
  EXPECT_EQ(f.state.multaxState, context::MultaxState::Off);
}

TEST(WriteGoto, WorldCoordinatesGoThroughTheFrame) {
  WriterFixture f;
  f.settings.worldCoordinates = true;
  f.state.coordinateFrame = QuarterTurnAboutZ();
  f.state.multaxState = context::MultaxState::On;
  writers::WriteGoto(f.out, f.context, {10, 1, 0}, {1, 0, 0}, context::FeedKind::Keep);
  EXPECT_EQ(f.Output(), CrLf({"GOTO/1,0,0,0,-1,0"}));
}

TEST(WriteGoto, WithoutWorldCoordinatesOnlyTheSurfaceVectorIsTransformed) {
  WriterFixture f;
  f.state.coordinateFrame = QuarterTurnAboutZ();
  f.state.multaxState = context::MultaxState::On;
  // With both radii zero the contact point falls on the tool point, so the line shows the turned
  // vector beside an unturned point.
  writers::WriteGoto(f.out, f.context, {10, 1, 0}, {0, 0, 1}, {1, 0, 0}, Cutter(0, 0, false), context::FeedKind::Keep);
  EXPECT_EQ(f.Output(), CrLf({"SRFVCT/10,1,0,0,-1,0", "GOTO/10,1,0,0,0,1"}));
}

TEST(WriteGoto, TorusContactPoint) {
  struct Case {
    Vector3f surface;
    const char* contact;
  };
  const context::CutterGeometry torus = Cutter(5, 1, true);
  // With the normal along the axis, the corner radius of 1 is added and taken off again, leaving
  // the origin. With the normal along x, the contact lies 4 + 1 = 5 to the side and 1 up the axis,
  // which gives (-5,0,1).
  for (const Case& c : {Case{{0, 0, 1}, "SRFVCT/0,0,0,0,0,1"}, Case{{1, 0, 0}, "SRFVCT/-5,0,1,1,0,0"}}) {
    WriterFixture f;
    writers::WriteGoto(f.out, f.context, {0, 0, 0}, {0, 0, 1}, c.surface, torus, context::FeedKind::Cutting);
    EXPECT_EQ(f.Output(), CrLf({"MULTAX/ON", "FEDRAT/IPM,2", c.contact, "GOTO/0,0,0,0,0,1"}));
  }
}

TEST(SurfaceContactPoint, ParallelSurfaceLeavesOnlyTheCornerTerm) {
  // A surface vector parallel to the axis has no sideways part to offset along. Only the corner
  // radius is left, so z is 3 - 1 = 2. The vector's length of 2 does not double that step, so it
  // is normalised first.
  const Vector3 c = writers::SurfaceContactPoint({1, 2, 3}, {0, 0, 1}, {0, 0, 2}, Cutter(5, 1, false));
  EXPECT_EQ(c.x, 1.0);
  EXPECT_EQ(c.y, 2.0);
  EXPECT_EQ(c.z, 2.0);
}

TEST(WriteGoto, ContactPointIsWrittenAtTheVectorPrecision) {
  WriterFixture f;
  f.settings.precision = 2;
  f.settings.vectorPrecision = 3;
  f.state.multaxState = context::MultaxState::On;
  // The same 1.23456 appears as 1.235 in SRFVCT with three places and as 1.23 in GOTO with two.
  writers::WriteGoto(f.out, f.context, {1.23456f, 0, 0}, {0, 0, 1}, {0, 0, 1}, Cutter(0, 0, false),
                     context::FeedKind::Keep);
  EXPECT_EQ(f.Output(), CrLf({"SRFVCT/1.235,0,0,0,0,1", "GOTO/1.23,0,0,0,0,1"}));
}

TEST(Multax, SwitchWritesOnlyOnChangeAndKeepsTheState) {
  WriterFixture f;
  EXPECT_TRUE(writers::SwitchMultax(f.out, f.state, false));  // nothing written yet: the first call always writes
  EXPECT_EQ(f.state.multaxState, context::MultaxState::Off);
  EXPECT_FALSE(writers::SwitchMultax(f.out, f.state, false));
  EXPECT_TRUE(writers::SwitchMultax(f.out, f.state, true));
  EXPECT_EQ(f.state.multaxState, context::MultaxState::On);
  EXPECT_EQ(f.Output(), CrLf({"MULTAX/OFF", "MULTAX/ON"}));
}

TEST(Multax, HeldBackTextGetsLinesInsteadOfTheFile) {
  WriterFixture f;
  apt::SpillText text;
  text.Append("OPERTN/x\n");
  // The held text takes bare LF line ends, whereas the stream writes CR LF. The modal state is
  // still the shared one, so a repeated switch writes nothing here either.
  apt::HeldTextOut held(text);
  EXPECT_TRUE(writers::SwitchMultax(held, f.state, true));
  EXPECT_FALSE(writers::SwitchMultax(held, f.state, true));
  EXPECT_TRUE(writers::SwitchMultax(held, f.state, false));
  EXPECT_EQ(text.ToString(), "OPERTN/x\nMULTAX/ON\nMULTAX/OFF\n");
  EXPECT_EQ(f.Output(), "");
}

TEST(WriteMoveGoto, CarriesTheDefaultAxisOnlyWithToolAxisVectors) {
  WriterFixture f;
  writers::WriteMoveGoto(f.out, f.context, {1, 2, 3}, context::FeedKind::Keep);
  f.settings.toolAxisVectors = true;
  writers::WriteMoveGoto(f.out, f.context, {1, 2, 3}, context::FeedKind::Keep);
  EXPECT_EQ(f.Output(), CrLf({"MULTAX/OFF", "GOTO/1,2,3", "MULTAX/ON", "GOTO/1,2,3,0,0,1"}));
}

TEST(WriteGoto, FeedErrorsKeepWhatWasWritten) {
  WriterFixture f;
  // The feed statement throws for this unit. MULTAX comes before the feed, so its line is already
  // out and stays, and no GOTO follows.
  f.state.units = 2;
  EXPECT_THROW(writers::WriteGoto(f.out, f.context, {0, 0, 0}, context::FeedKind::Cutting), std::runtime_error);
  EXPECT_EQ(f.Output(), CrLf({"MULTAX/OFF"}));
}

}  // namespace

}  // namespace quorlan
