#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/motion/MotionFixture.h"
#include "tests/support/TestSupport.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/LinearMotion.h"

namespace {

using motiontest::Cutter;
using motiontest::WriterFixture;
using testsupport::CrLf;

CoordinateFrame QuarterTurnAboutZ() {
  CoordinateFrame frame;
  frame.R0 = {0, 1, 0};
  frame.R1 = {-1, 0, 0};
  frame.T = {10, 0, 0};
  return frame;
}

TEST(WriteGoto, PointAxisAndWideningAtTheTwoPrecisions) {
  WriterFixture f;
  f.settings.precision = 4;
  const Vector3f axis{0.6f, 0.8f, 0};
  WriteGoto(f.context, {1.23456f, 0, 0}, &axis, nullptr, nullptr, kMoveKeep);
  WriteGoto(f.context, {1.23456f, 0, 0}, nullptr, nullptr, nullptr, kMoveKeep);
  EXPECT_EQ(f.Output(),
            CrLf({"MULTAX/ON", "GOTO/1.2346,0,0,0.6000000238,0.8000000119,0", "MULTAX/OFF", "GOTO/1.2346,0,0"}));
  EXPECT_EQ(f.state.multaxState, 0);
}

TEST(WriteGoto, WorldCoordinatesGoThroughTheFrame) {
  WriterFixture f;
  f.settings.worldCoordinates = true;
  f.state.coordinateFrame = QuarterTurnAboutZ();
  f.state.multaxState = 1;
  const Vector3f axis{1, 0, 0};
  WriteGoto(f.context, {10, 1, 0}, &axis, nullptr, nullptr, kMoveKeep);
  EXPECT_EQ(f.Output(), CrLf({"GOTO/1,0,0,0,-1,0"}));
}

TEST(WriteGoto, WithoutWorldCoordinatesOnlyTheSurfaceVectorIsTransformed) {
  WriterFixture f;
  f.state.coordinateFrame = QuarterTurnAboutZ();
  f.state.multaxState = 1;
  const ToolRecord flat = Cutter(0, 0, false);
  const Vector3f axis{0, 0, 1}, surface{1, 0, 0};
  WriteGoto(f.context, {10, 1, 0}, &axis, &surface, &flat, kMoveKeep);
  EXPECT_EQ(f.Output(), CrLf({"SRFVCT/10,1,0,0,-1,0", "GOTO/10,1,0,0,0,1"}));
}

TEST(WriteGoto, TorusContactPoint) {
  struct Case {
    Vector3f surface;
    const char* contact;
  };
  const ToolRecord torus = Cutter(5, 1, true);
  const Vector3f axis{0, 0, 1};
  for (const Case& c : {Case{{0, 0, 1}, "SRFVCT/0,0,0,0,0,1"}, Case{{1, 0, 0}, "SRFVCT/-5,0,1,1,0,0"}}) {
    WriterFixture f;
    WriteGoto(f.context, {0, 0, 0}, &axis, &c.surface, &torus, kMoveCutting);
    EXPECT_EQ(f.Output(), CrLf({"MULTAX/ON", "FEDRAT/IPM,2", c.contact, "GOTO/0,0,0,0,0,1"}));
  }
}

TEST(SurfaceContactPoint, ParallelSurfaceLeavesOnlyTheCornerTerm) {
  const Vector3 c = SurfaceContactPoint({1, 2, 3}, {0, 0, 1}, {0, 0, 2}, Cutter(5, 1, false));
  EXPECT_EQ(c.x, 1.0);
  EXPECT_EQ(c.y, 2.0);
  EXPECT_EQ(c.z, 2.0);
}

TEST(WriteGoto, ContactPointIsWrittenAtTheVectorPrecision) {
  WriterFixture f;
  f.settings.precision = 2;
  f.settings.vectorPrecision = 3;
  f.state.multaxState = 1;
  const ToolRecord flat = Cutter(0, 0, false);
  const Vector3f axis{0, 0, 1}, surface{0, 0, 1};
  WriteGoto(f.context, {1.23456f, 0, 0}, &axis, &surface, &flat, kMoveKeep);
  EXPECT_EQ(f.Output(), CrLf({"SRFVCT/1.235,0,0,0,0,1", "GOTO/1.23,0,0,0,0,1"}));
}

TEST(WriteGoto, SurfaceVectorNeedsAxisAndCutter) {
  struct Case {
    bool withAxis, withCutter;
    const char* message;
  };
  const ToolRecord tool = Cutter(1, 0, false);
  const Vector3f axis{0, 0, 1}, surface{1, 0, 0};
  for (const Case& c : {Case{false, true, "v == 0!"}, Case{false, false, "v == 0!"}, Case{true, false, "No cutter!"}}) {
    WriterFixture f;
    try {
      WriteGoto(f.context, {0, 0, 0}, c.withAxis ? &axis : nullptr, &surface, c.withCutter ? &tool : nullptr,
                kMoveCutting);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(f.Output(), "");
    EXPECT_EQ(f.state.multaxState, 2);
  }
}

TEST(Multax, SwitchWritesOnlyOnChangeAndLeavesTheState) {
  WriterFixture f;
  EXPECT_TRUE(SwitchMultax(f.context, false));  // state 2: the first call always writes
  EXPECT_EQ(f.state.multaxState, 2);
  f.state.multaxState = 0;
  EXPECT_FALSE(SwitchMultax(f.context, false));
  EXPECT_TRUE(SwitchMultax(f.context, true));
  EXPECT_EQ(f.Output(), CrLf({"MULTAX/OFF", "MULTAX/ON"}));
}

TEST(Multax, HeldBackFormAppendsLines) {
  std::string text = "OPERTN/x\n";
  EXPECT_TRUE(AppendMultax(text, true, 2));
  EXPECT_FALSE(AppendMultax(text, true, 1));
  EXPECT_TRUE(AppendMultax(text, false, 1));
  EXPECT_EQ(text, "OPERTN/x\nMULTAX/ON\nMULTAX/OFF\n");
}

TEST(Multax, MoveAxisFollowsTheToolAxisSwitch) {
  WriterFixture f;
  EXPECT_EQ(MoveAxis(f.context), nullptr);
  f.settings.toolAxisVectors = true;
  EXPECT_EQ(MoveAxis(f.context), &f.state.defaultToolAxis);
}

TEST(WriteGoto, FeedErrorsKeepWhatWasWritten) {
  WriterFixture f;
  f.state.units = 2;
  EXPECT_THROW(WriteGoto(f.context, {0, 0, 0}, nullptr, nullptr, nullptr, kMoveCutting), std::runtime_error);
  EXPECT_EQ(f.Output(), CrLf({"MULTAX/OFF"}));
}

}  // namespace
