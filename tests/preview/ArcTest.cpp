// CIRCLE/ arcs: counter-clockwise about their axis, the short or the long way
// as that says, full circles, helices, extents that include the bulge.

#include <gtest/gtest.h>

#include <numbers>

#include "tools/preview/model/Arc.h"

namespace quorlan {

namespace {

using preview::Arc;
using preview::Box3;

constexpr double kPi = std::numbers::pi;

void ExpectNear(Vector3 actual, Vector3 expected, const char* name) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << name;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << name;
  EXPECT_NEAR(actual.z, expected.z, 1e-9) << name;
}

TEST(Arc, DirectionLengthMiddleAndExtents) {
  // Either coordinate of a point at 45 degrees on a radius of 10, about 7.071.
  const double r = std::sqrt(0.5) * 10;
  const struct {
    const char* name;
    // The axis gives only a direction and need not be of unit length: the half circles pass one of
    // length 2.
    Vector3 start, end, centre, axis;
    // In radians and positive either way round, since the axis carries the direction of turning.
    double sweep;
    Vector3 middle;
    // Holds the points where the arc crosses the coordinate directions, not just its ends: the
    // long way from (10,0) to (0,10) passes (0,-10) and (-10,0), so both minima are -10.
    Box3 box;
  } cases[] = {
      {"quarter, short way about +Z",
       {10, 0, 0},
       {0, 10, 0},
       {0, 0, 0},
       {0, 0, 1},
       kPi / 2,
       {r, r, 0},
       {{0, 0, 0}, {10, 10, 0}}},
      {"same points about -Z: the long way",
       {10, 0, 0},
       {0, 10, 0},
       {0, 0, 0},
       {0, 0, -1},
       3 * kPi / 2,
       {-r, -r, 0},
       {{-10, -10, 0}, {10, 10, 0}}},
      {"half about +Z bulges to +Y",
       {10, 0, 0},
       {-10, 0, 0},
       {0, 0, 0},
       {0, 0, 2},
       kPi,
       {0, 10, 0},
       {{-10, 0, 0}, {10, 10, 0}}},
      {"half about -Z bulges to -Y",
       {10, 0, 0},
       {-10, 0, 0},
       {0, 0, 0},
       {0, 0, -2},
       kPi,
       {0, -10, 0},
       {{-10, -10, 0}, {10, 0, 0}}},
      {"full circle", {15, 5, 1}, {15, 5, 1}, {5, 5, 1}, {0, 0, 1}, 2 * kPi, {-5, 5, 1}, {{-5, -5, 1}, {15, 15, 1}}},
      // About +Y the right-hand turn takes +X towards -Z.
      {"XZ plane about +Y, the long way to +Z",
       {10, 0, 0},
       {0, 0, 10},
       {0, 0, 0},
       {0, 1, 0},
       3 * kPi / 2,
       {-r, 0, -r},
       {{-10, 0, -10}, {10, 0, 10}}},
      {"XZ plane about +Y, the short way to -Z",
       {10, 0, 0},
       {0, 0, -10},
       {0, 0, 0},
       {0, 1, 0},
       kPi / 2,
       {r, 0, -r},
       {{0, 0, -10}, {10, 0, 0}}},
  };
  for (const auto& c : cases) {
    const auto arc = Arc::Through(c.start, c.end, c.centre, c.axis);
    // Stops the test here, because the lines below dereference the arc.
    ASSERT_TRUE(arc.has_value()) << c.name;
    EXPECT_NEAR(arc->sweep(), c.sweep, 1e-12) << c.name;
    // Every case in the table has radius 10 and no rise, so the length is ten times the sweep.
    EXPECT_NEAR(arc->length(), c.sweep * 10, 1e-9) << c.name;
    ExpectNear(arc->At(0), c.start, c.name);
    ExpectNear(arc->At(1), c.end, c.name);
    ExpectNear(arc->At(0.5), c.middle, c.name);
    // A fresh box must not already contain the origin, or the full circle's lowest Z would come
    // out as 0 instead of 1.
    Box3 box;
    arc->AddTo(box);
    ExpectNear(box.min, c.box.min, c.name);
    ExpectNear(box.max, c.box.max, c.name);
  }
}

// Start and end differ only along the axis, so seen along it they coincide, and that counts as a
// full turn rather than none. The length is that of the unrolled helix, the hypotenuse of 20 pi
// around and 6 up, about 63.12.
TEST(Arc, HelixRisesAlongTheAxisOverAFullTurn) {
  const auto arc = Arc::Through({10, 0, 0}, {10, 0, 6}, {0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(arc.has_value());
  EXPECT_NEAR(arc->sweep(), 2 * kPi, 1e-12);
  EXPECT_NEAR(arc->length(), std::hypot(20 * kPi, 6.0), 1e-9);
  ExpectNear(arc->At(0.5), {-10, 0, 3}, "half a turn, half the rise");
}

TEST(Arc, UnequalRadiiMeetBothPoints) {
  const auto arc = Arc::Through({10, 0, 0}, {0, 12, 0}, {0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(arc.has_value());
  ExpectNear(arc->At(1), {0, 12, 0}, "end");
  // The radius goes from 10 to 12 over the quarter turn, and the length is taken at their mean,
  // 11: about 17.28.
  EXPECT_NEAR(arc->length(), kPi / 2 * 11, 1e-9);
}

TEST(Arc, NoArcWithoutAnAxisOrWithAPointOnIt) {
  EXPECT_FALSE(Arc::Through({1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}).has_value());
  // A start on the axis, or an end as in the next check, has no direction from the centre to
  // measure an angle by, whatever its height.
  EXPECT_FALSE(Arc::Through({0, 0, 5}, {0, 1, 0}, {0, 0, 0}, {0, 0, 1}).has_value());
  EXPECT_FALSE(Arc::Through({1, 0, 0}, {0, 0, 3}, {0, 0, 0}, {0, 0, 1}).has_value());
}

}  // namespace

}  // namespace quorlan
