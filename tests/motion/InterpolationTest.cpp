/*
 * Checks how a tool move is cut into angular steps, first in pieces and then as whole moves. The
 * early tests take the count of steps, the axis taken from a rotary line, a half-way position and
 * the quadrant check one at a time. The later ones run a move, an entire conversion and a circle,
 * and compare the APT text and the positions left behind. A writer test builds its own
 * WriterFixture, because modal state set by one statement decides whether the next one writes a
 * line.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "tests/motion/MotionFixture.h"
#include "tests/support/TestSupport.h"
#include "writers/motion/Circle.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/Interpolation.h"
#include "writers/motion/QuadrantCrossing.h"

namespace quorlan {

namespace {

using motiontest::WriterFixture;
using testsupport::CrLf;

TEST(StepCount, DividesTheAngleByTheLimit) {
  struct Case {
    Vector3f from, to;
    double limit;
    std::int32_t steps;
  };
  const Vector3f up{0, 0, 1}, x{1, 0, 0}, fifteen{0.258819f, 0, 0.9659258f};
  // The turn from up to x is 90 degrees: a limit of 10 gives 9 steps, 0.5 gives 180, and -10 keeps
  // its sign and gives -9. A turn of 15 degrees at 10 is 1.5 and rounds up to 2. Equal vectors and
  // a zero vector count as no turn and give 0.
  for (const Case& c : {Case{up, x, 10, 9}, Case{up, fifteen, 10, 2}, Case{up, x, 360, 1}, Case{up, {0, 0, -1}, 360, 1},
                        Case{up, up, 10, 0}, Case{up, {0, 0, 0}, 10, 0}, Case{up, x, 0.5, 180}, Case{up, x, -10, -9}})
    EXPECT_EQ(writers::StepCount(c.from, c.to, c.limit), c.steps) << c.limit;
}

// The quotients here are infinite, not a number, and 90 / 1e-12 = 9e13. The test asks only for at
// most 1, so the exact value for such input stays open.
TEST(StepCount, CountsNoInt32HoldsMeanNoSubdivision) {
  const Vector3f up{0, 0, 1}, x{1, 0, 0};
  EXPECT_LE(writers::StepCount(up, x, 0), 1);      // infinite
  EXPECT_LE(writers::StepCount(up, up, 0), 1);     // 0 / 0
  EXPECT_LE(writers::StepCount(up, x, 1e-12), 1);  // beyond the int32 range
}

TEST(RotaryAxisAt, PointsFromTheLineToThePoint) {
  context::SharedModalState state;
  state.rotaryAxisPoint = {0, 0, 1};
  state.rotaryAxisDirection = {1, 0, 0};
  // Only the part of the offset square to the line counts. From (0,0,1) to (5,0,4) is (5,0,3); the
  // 5 runs along the line and drops out, and (0,0,3) is scaled to length 1.
  EXPECT_EQ(writers::RotaryAxisAt(state, {5, 0, 4}), (Vector3f{0, 0, 1}));
  EXPECT_EQ(writers::RotaryAxisAt(state, {-2, -3, 1}), (Vector3f{0, -1, 0}));
}

TEST(Interpolate, HalfWayNormalisesAxisAndSurface) {
  context::SharedModalState state;
  const context::ToolPosition from{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  const context::ToolPosition to{{2, 4, 6}, {0, 1, 0}, {0, 0, 1}};
  // The point is the plain mean of both ends. The mean axis (0.5,0.5,0) is only 0.7071 long, so it
  // has to be scaled up to unit length, which gives sqrt(0.5) twice.
  const context::ToolPosition mid = writers::Interpolate(state, from, to, 0.5);
  EXPECT_EQ(mid.point, (Vector3f{1, 2, 3}));
  EXPECT_FLOAT_EQ(mid.axis.x, std::sqrt(0.5f));
  EXPECT_FLOAT_EQ(mid.axis.y, std::sqrt(0.5f));
  EXPECT_EQ(mid.surface, (Vector3f{0, 0, 1}));
}

TEST(CrossesQuadrant, SignChangesAndEndsOnThePlane) {
  struct Case {
    Vector3f a;
    Vector3f b;
    writers::QuadrantHalf half;
    bool crosses;
    const char* output;
  };
  using enum writers::QuadrantHalf;
  // The two halves differ in how they treat an end on the plane. Leaving x = 0 for the negative
  // side is a crossing for Second but not for First. Second writes QUAD when the move ends on x =
  // 0, yet nothing if y is 0 there as well. There is no tolerance: -1e-7 is already negative.
  const Case cases[] = {
      {{0.5f, 0, 1}, {-0.5f, 0, 1}, First, true, ""},   {{0.5f, 0, 1}, {-0.5f, 0, 1}, Second, true, ""},
      {{0, 0, 1}, {-0.5f, 0, 1}, First, false, ""},  // starts on the plane
      {{0, 0, 1}, {-0.5f, 0, 1}, Second, true, ""},  // 0 counts as non-negative
      {{0, 0, 1}, {0.5f, 0, 1}, Second, false, ""},     {{-1e-7f, 0, 1}, {0.5f, 0, 1}, Second, true, ""},
      {{0.5f, 0, 1}, {0, 1, 0}, Second, false, "QUAD"},  // ends on the plane
      {{0.5f, 0, 1}, {0, 0, 1}, Second, false, ""},      // ends on the plane and on the other one too
      {{0.5f, 0, 1}, {0, 1, 0}, First, false, ""},
  };
  for (const Case& c : cases) {
    WriterFixture f;
    EXPECT_EQ(writers::CrossesQuadrant(f.out, writers::AxisComponent::X, c.a, c.b, c.half), c.crosses);
    // An empty expectation means no text at all, not one blank line.
    EXPECT_EQ(f.Output(), c.output[0] ? CrLf({c.output}) : "");
  }
}

TEST(InterpolatedMove, StepsUpdateTheLastPosition) {
  WriterFixture f;
  // Setting the mode and the feed beforehand keeps MULTAX and FEDRAT lines out of the text
  // compared at the end.
  f.state.multaxState = context::MultaxState::On;
  f.state.currentFeed = 2.0f;
  const context::CutterGeometry cutter;
  context::ToolPosition last{{0, 0, 0}, {0, 0, 1}, {0, 0, 1}};
  context::ToolPosition target{{2, 0, 0}, {0, 0, 4}, {0, 0, 0}};  // normalised in place
  writers::InterpolatedMove(f.out, f.context, last, target, 10, context::FeedKind::Cutting,
                            writers::SurfaceVectors::Without, cutter);
  EXPECT_EQ(target.axis, (Vector3f{0, 0, 1}));
  EXPECT_EQ(last.point, (Vector3f{0, 0, 0}));  // a single move leaves it to the caller
  context::ToolPosition turned{{2, 0, 0}, {1, 0, 0}, {0, 0, 0}};
  // The axis turns 90 degrees at a limit of 45, so two GOTO lines come out: x = 1 with the axis
  // half way, then x = 2. Unlike the single move above, this one updates the last position itself.
  writers::InterpolatedMove(f.out, f.context, last, turned, 45, context::FeedKind::Cutting,
                            writers::SurfaceVectors::Without, cutter);
  EXPECT_EQ(last.point, (Vector3f{2, 0, 0}));
  EXPECT_EQ(last.axis, (Vector3f{1, 0, 0}));
  EXPECT_EQ(last.surface, (Vector3f{0, 0, 1}));  // without surface vectors the start's stays
  EXPECT_EQ(f.Output(), CrLf({"GOTO/2,0,0,0,0,1", "GOTO/1,0,0,0.7071067691,0,0.7071067691", "GOTO/2,0,0,1,0,0"}));
}

// 180,000 float steps from x = 0 end at 999.764771: the move must still reach
// its corner (1000,0,0) with the axis (1,0,0) before the next move leaves it.
TEST(InterpolatedMove, ManyStepsEndOnTheRecordsOwnPointAndAxis) {
  // The first move turns the axis by 90 degrees, and 90 / 0.0005 gives its 180,000 steps.
  const testsupport::ConversionOutcome run = testsupport::ConvertFixture(
      "header\nFeedPointAxis 0 0 0 axis=0,0,1\nFeedPointAxis 1000 0 0 axis=1,0,0\nFeedPointAxis 1000 10 0 axis=1,0,0\n",
      "-5 -F 0.0005");
  ASSERT_EQ(run.result, 0) << run.messages;
  std::size_t gotos = 0;
  for (std::size_t at = run.apt.find("GOTO/"); at != std::string::npos; at = run.apt.find("GOTO/", at + 1)) ++gotos;
  // One GOTO for the first record, 180,000 for the turn, and one for the last record, whose axis
  // does not change.
  EXPECT_EQ(gotos, 1u + 180000u + 1u);
  const std::string end = CrLf({"GOTO/1000,0,0,1,0,0", "GOTO/1000,10,0,1,0,0", "END", "FINI"});
  // Without this check a shorter text would make the unsigned subtraction below wrap round.
  ASSERT_GE(run.apt.size(), end.size());
  EXPECT_EQ(run.apt.substr(run.apt.size() - end.size()), end);
  // The step before the last is still on the way, as the summed steps put it.
  const std::size_t before = run.apt.rfind("GOTO/", run.apt.size() - end.size() - 1);
  EXPECT_EQ(run.apt.compare(before, 9, "GOTO/999."), 0) << run.apt.substr(before, 60);
}

TEST(WriteCircle, WorldCoordinatesReplaceCentreAndAxis) {
  WriterFixture f;
  f.settings.worldCoordinates = true;
  f.state.coordinateFrame.R0 = {0, 1, 0};
  f.state.coordinateFrame.R1 = {-1, 0, 0};
  f.state.coordinateFrame.T = {10, 0, 0};
  // The frame takes the centre (10,1,0) less T to (0,1,0), whose products with R0 and R1 are 1 and
  // 0, hence (1,0,0). The axis is a direction, so T is not subtracted, and it becomes (0,-1,0).
  writers::ArcMove arc{{10, 1, 0}, {1, 0, 0}, {10, 2, 0}, 1.5f};
  writers::WriteCircle(f.out, f.context, arc, context::FeedKind::Plunge);
  EXPECT_EQ(f.Output(), CrLf({"MULTAX/OFF", "FEDRAT/IPM,1", "CIRCLE/1,0,0,0,-1,0,1.5"}));
  // The centre is changed in the caller's own arc, so using the same arc for a second call would
  // transform it twice.
  EXPECT_EQ(arc.center, (Vector3f{1, 0, 0}));
  EXPECT_EQ(arc.endPoint, (Vector3f{10, 2, 0}));  // left for the GOTO/
}

}  // namespace

}  // namespace quorlan
