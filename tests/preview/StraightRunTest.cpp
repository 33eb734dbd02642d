// One straight segment for a run of points in space: points near the line
// fit, a turn does not, and whatever the run accepts stays within
// tolerance * sqrt(2) of the segment from its anchor to its end.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tools/preview/model/StraightRun.h"

namespace quorlan {

namespace {

using preview::StraightRun;

TEST(StraightRun, PointsNearTheLineFitATurnDoesNot) {
  // Points within 0.004 of a line through the anchor: the segment to any of
  // them passes within 0.008 of every other.
  StraightRun run(0.01);
  run.Start({0, 0, 0});
  for (int i = 1; i <= 100; ++i) {
    const Vector3 p{static_cast<double>(i), 0.004 * std::sin(i), 0};
    ASSERT_TRUE(run.Fits(p)) << i;
    run.Add(p);
  }
  EXPECT_FALSE(run.Fits({100, 1, 0}));   // a step sideways at the end
  EXPECT_FALSE(run.Fits({50, 0, 0}));    // back along the run
  EXPECT_TRUE(run.Fits({100.5, 0, 0}));  // on along it
}

TEST(StraightRun, AnEmptyTurnInSpaceIsRefusedInEveryPlane) {
  for (const Vector3 side : {Vector3{0, 1, 0}, Vector3{0, 0, 1}, Vector3{0, -0.6, 0.8}}) {
    StraightRun run(0.1);
    run.Start({0, 0, 0});
    run.Add({10, 0, 0});
    EXPECT_FALSE(run.Fits(Vector3{10, 0, 0} + side * 1.0)) << side.y << "," << side.z;
    EXPECT_TRUE(run.Fits(Vector3{20, 0, 0} + side * 0.1)) << side.y << "," << side.z;
  }
}

TEST(StraightRun, WhatItAcceptsStaysWithinTheTolerance) {
  std::mt19937 random(7);
  std::normal_distribution<double> wobble(0, 0.02);
  const double tolerance = 0.05;
  int runs = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    StraightRun run(tolerance);
    const Vector3 anchor{0, 0, 0};
    run.Start(anchor);
    std::vector<Vector3> points;
    Vector3 p = anchor;
    const Vector3 heading{1, 0.3 * std::sin(trial), 0.2 * std::cos(trial)};
    for (int i = 0; i < 50; ++i) {
      p = p + heading * 0.1 + Vector3{wobble(random), wobble(random), wobble(random)};
      if (!run.Fits(p)) break;
      run.Add(p);
      points.push_back(p);
      for (const Vector3& q : points)
        ASSERT_LE(DistanceToSegment(q, anchor, p), tolerance * std::sqrt(2.0) + 1e-12) << trial << " " << i;
    }
    if (points.size() > 5) ++runs;
  }
  EXPECT_GT(runs, 100);  // the test saw long runs, not only refusals
}

}  // namespace

}  // namespace quorlan
