/*
 * Checks the vector and coordinate frame helpers against results worked out by hand. The frame
 * tests share a quarter turn about Z with a shifted origin, so a swapped axis, a wrong sign or a
 * forgotten origin changes the numbers. Computed vectors are mostly compared within a small
 * tolerance, while exact comparison is kept for values that must stay untouched or round in one
 * particular way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "writers/motion/Geometry.h"

namespace quorlan {

namespace {

// The tolerance is absolute and applies to each component, which suits the small coordinates used
// here. A failure is reported at the lines of this helper, not at the call.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12);
  EXPECT_NEAR(actual.y, expected.y, 1e-12);
  EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

// R0, R1 and R2 are where the x, y and z axes end up: x turns to +y and y to -x, while z stays. T
// then moves the origin by 10 along x.
context::CoordinateFrame QuarterTurnAboutZ() {
  context::CoordinateFrame frame;
  frame.R0 = {0, 1, 0};
  frame.R1 = {-1, 0, 0};
  frame.R2 = {0, 0, 1};
  frame.T = {10, 0, 0};
  return frame;
}

TEST(Normalize, DoubleScalesToUnitLengthAndLeavesShortVectors) {
  Vector3 v{0, 0, 2};
  EXPECT_TRUE(writers::Normalize(v));
  ExpectNear(v, {0, 0, 1});
  Vector3 zero{};
  EXPECT_FALSE(writers::Normalize(zero));
  ExpectNear(zero, {0, 0, 0});
  Vector3 tiny{0, 0, 9.9e-9};
  EXPECT_FALSE(writers::Normalize(tiny));
  // The comparison is exact because a vector that is refused must come back unchanged, not merely
  // close.
  EXPECT_EQ(tiny.z, 9.9e-9);
  Vector3 threshold{0, 0, 1e-8};  // exactly the threshold is normalised
  EXPECT_TRUE(writers::Normalize(threshold));
  EXPECT_EQ(threshold.z, 1.0);
}

TEST(Normalize, SingleUsesItsOwnThreshold) {
  Vector3f v{0, 0, 2};
  EXPECT_TRUE(writers::Normalize(v));
  EXPECT_EQ(v, (Vector3f{0, 0, 1}));
  Vector3f zero{};
  EXPECT_FALSE(writers::Normalize(zero));
  EXPECT_EQ(zero, (Vector3f{0, 0, 0}));
  Vector3f shortVector{0, 0.00009f, 0};  // long enough in double, too short here
  EXPECT_FALSE(writers::Normalize(shortVector));
  EXPECT_EQ(shortVector.y, 0.00009f);
  // The length is sqrt(65) / 9, so x becomes 1 / sqrt(65), about 0.124035. The exact comparison
  // also fixes how the last bit rounds.
  Vector3f blend{1.0f / 9, 0, 8.0f / 9};
  EXPECT_TRUE(writers::Normalize(blend));
  EXPECT_EQ(blend.x, 0.12403474f);
}

TEST(RemoveComponent, LeavesThePerpendicularPart) {
  const Vector3 u{0, 0, 1};
  Vector3 along{0, 0, 1};
  writers::RemoveComponent(along, u);
  ExpectNear(along, {0, 0, 0});
  Vector3 oblique{1, 0, 1};
  writers::RemoveComponent(oblique, u);
  ExpectNear(oblique, {1, 0, 0});
  // A component along an oblique unit vector.
  const double half = std::sqrt(0.5);
  Vector3 x{1, 0, 0};
  // The dot product with the unit vector is half, and half times that vector is (0.5, 0.5, 0).
  // Taking this from (1, 0, 0) leaves (0.5, -0.5, 0).
  writers::RemoveComponent(x, {half, half, 0});
  ExpectNear(x, {0.5, -0.5, 0});
}

TEST(Angles, SignedAngleFollowsTheReference) {
  const double half = std::numbers::pi / 2;
  const Vector3 up{0, 0, 1}, down{0, 0, -1};
  // The cross product of x and y points along +z, so the angle is negative against a reference
  // pointing down and positive against one pointing up. Without a reference it stays positive, and
  // a zero vector gives 0 instead of a NaN.
  EXPECT_DOUBLE_EQ(writers::SignedAngle({1, 0, 0}, {0, 1, 0}, &down), -half);
  EXPECT_DOUBLE_EQ(writers::SignedAngle({1, 0, 0}, {0, 1, 0}, &up), half);
  EXPECT_DOUBLE_EQ(writers::SignedAngle({1, 0, 0}, {0, 1, 0}), half);
  EXPECT_EQ(writers::SignedAngle({0, 0, 0}, {1, 0, 0}), 0.0);
}

TEST(Angles, AngleBetweenIsUnsigned) {
  const Vector3 up{0, 0, 1}, down{0, 0, -1}, x{1, 0, 0};
  EXPECT_EQ(writers::AngleBetween(up, up), 0.0);
  EXPECT_DOUBLE_EQ(writers::AngleBetween(up, down), std::numbers::pi);
  EXPECT_DOUBLE_EQ(writers::AngleBetween(x, up), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(writers::AngleBetween(up, x), std::numbers::pi / 2);
  // Against the signed angle: the reference makes every turn positive.
  EXPECT_DOUBLE_EQ(writers::AngleBetween({0, 1, 0}, {1, 0, 0}), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(writers::SignedAngle({0, 1, 0}, {1, 0, 0}, &up), -std::numbers::pi / 2);
}

TEST(Frames, IdentityChangesNothing) {
  const context::CoordinateFrame identity;
  const Vector3 v{1.5, -2, 3};
  for (bool direction : {false, true}) {
    ExpectNear(writers::ApplyFrame(v, identity, direction), v);
    ExpectNear(writers::ApplyFrameInverse(v, identity, direction), v);
  }
  const context::CoordinateFrame inverse = writers::InvertFrame(identity);
  ExpectNear(inverse.R0, {1, 0, 0});
  ExpectNear(inverse.R1, {0, 1, 0});
  ExpectNear(inverse.R2, {0, 0, 1});
  ExpectNear(inverse.T, {0, 0, 0});
}

TEST(Frames, PointsTakeTheOriginAndDirectionsDoNot) {
  const context::CoordinateFrame frame = QuarterTurnAboutZ();
  // A point becomes x * R0 + y * R1 + z * R2 + T, here (0, 1, 0) + (10, 0, 0). The inverse first
  // subtracts T and then takes the dot product with each axis, which leads back to (1, 0, 0).
  ExpectNear(writers::ApplyFrame(Vector3{1, 0, 0}, frame, writers::kPointTransform), {10, 1, 0});
  ExpectNear(writers::ApplyFrameInverse(Vector3{10, 1, 0}, frame, writers::kPointTransform), {1, 0, 0});
  ExpectNear(writers::ApplyFrame(Vector3{1, 0, 0}, frame, writers::kDirectionTransform), {0, 1, 0});
  // A direction skips T: the dot products of (1, 0, 0) with R0, R1 and R2 are 0, -1 and 0.
  ExpectNear(writers::ApplyFrameInverse(Vector3{1, 0, 0}, frame, writers::kDirectionTransform), {0, -1, 0});
  // The single-precision forms compute in double and round the result.
  EXPECT_EQ(writers::ApplyFrameInverse(Vector3f{10, 1, 0}, frame, writers::kPointTransform), (Vector3f{1, 0, 0}));
}

TEST(Frames, InvertingTwiceGivesTheFrameBack) {
  const context::CoordinateFrame frame = QuarterTurnAboutZ();
  const context::CoordinateFrame inverse = writers::InvertFrame(frame);
  const Vector3 v{3, -4, 5};
  // Inverting twice would also give the frame back if InvertFrame did nothing, so a single
  // inversion is compared with ApplyFrameInverse first. Both sides should come to (-4, 7, 5): v
  // less T is (-7, -4, 5), and its dot products with the three axes are -4, 7 and 5.
  ExpectNear(writers::ApplyFrame(v, inverse, writers::kPointTransform),
             writers::ApplyFrameInverse(v, frame, writers::kPointTransform));
  const context::CoordinateFrame twice = writers::InvertFrame(inverse);
  ExpectNear(twice.R0, frame.R0);
  ExpectNear(twice.R1, frame.R1);
  ExpectNear(twice.R2, frame.R2);
  ExpectNear(twice.T, frame.T);
}

}  // namespace

}  // namespace quorlan
