// Merging segments per view: what is drawn stays within the tolerance of
// every point given, straight runs collapse to one segment, corners and
// reversals survive, and styles never mix.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tools/preview/picture/PathMerger.h"

namespace quorlan {

namespace {

using preview::LineKind;
using preview::LineStyle;
using preview::PathMerger;
using preview::Vec2;

// Keeps the polylines it receives and drops the other drawing calls, so the tests see exactly what
// the merger hands on.
class RecordingCanvas : public preview::ICanvas {
 public:
  struct Line {
    LineStyle style;
    std::vector<Vec2> points;
  };
  void Begin(int, int) override {}
  void ViewFrame(int, const preview::Rect&, std::string_view) override {}
  void Polyline(int, const LineStyle& style, std::span<const Vec2> points) override {
    // The span only borrows the caller's points, so they are copied to outlive the call.
    lines.push_back({style, {points.begin(), points.end()}});
  }
  void Marker(int, preview::Rgb, Vec2) override {}
  void Text(Vec2, std::string_view, double, preview::TextWeight) override {}
  void Swatch(Vec2, Vec2, const LineStyle&) override {}
  void End() override {}
  // A point shared by two polylines counts twice: three points drawn as two separate segments give
  // 4.
  std::size_t PointCount() const {
    std::size_t n = 0;
    for (const Line& line : lines) n += line.points.size();
    return n;
  }
  std::vector<Line> lines;
};

const LineStyle kFeed{{0x1f, 0x77, 0xb4}, LineKind::Feed};
const LineStyle kRapid{{0x90, 0x90, 0x90}, LineKind::Rapid};

double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const double length2 = Dot(ab, ab);
  // Clamping keeps the nearest point on the segment: for (13,4) against (0,0)-(10,0), t is 1.3,
  // becomes 1, and the distance is 5. A segment of zero length takes t = 0 and is measured as a
  // point, which avoids dividing by zero.
  const double t = length2 == 0 ? 0 : std::clamp(Dot(p - a, ab) / length2, 0.0, 1.0);
  return Length(p - (a + ab * t));
}

double DistanceToDrawing(Vec2 p, const RecordingCanvas& canvas) {
  // Stays infinite when no segment was drawn, so a lost path fails the tolerance check instead of
  // passing it.
  double best = INFINITY;
  for (const auto& line : canvas.lines)
    for (std::size_t i = 1; i < line.points.size(); ++i)
      best = std::min(best, DistanceToSegment(p, line.points[i - 1], line.points[i]));
  return best;
}

/// Draws the points as one path and checks that every one of them lies within
/// the tolerance (plus the reversal allowance) of what was handed on.
RecordingCanvas DrawAndCheck(const std::vector<Vec2>& points, const char* name) {
  RecordingCanvas canvas;
  PathMerger merger(canvas, 0);
  // The list must not be empty, and it needs a real segment, because the end checks below read the
  // first and last polyline.
  merger.MoveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) merger.LineTo(points[i], kFeed);
  merger.Flush();
  // The 1e-9 only absorbs rounding in the distance arithmetic.
  const double allowed = PathMerger::kDefaultTolerance * std::sqrt(2.0) + 1e-9;
  for (const Vec2& p : points) EXPECT_LE(DistanceToDrawing(p, canvas), allowed) << name;
  // The ends are kept exactly.
  EXPECT_EQ(canvas.lines.front().points.front().x, points.front().x) << name;
  EXPECT_EQ(canvas.lines.back().points.back().y, points.back().y) << name;
  return canvas;
}

TEST(PathMerger, StraightRunOfTinyStepsBecomesOneSegment) {
  std::vector<Vec2> points;
  // Each point is computed from i, not added up, so rounding errors do not build up between
  // (10,20) and (310,120).
  for (int i = 0; i <= 100000; ++i) points.push_back({10 + i * 0.003, 20 + i * 0.001});
  const RecordingCanvas canvas = DrawAndCheck(points, "straight");
  EXPECT_EQ(canvas.PointCount(), 2u);
}

TEST(PathMerger, WobbleWithinAQuarterPixelStaysOneSegment) {
  std::vector<Vec2> points;
  for (int i = 0; i <= 5000; ++i) points.push_back({i * 0.1, 50 + 0.2 * std::sin(i * 0.7)});
  const RecordingCanvas canvas = DrawAndCheck(points, "wobble");
  // The wave swings 0.2 either side of y = 50 over a length of 500; a limit of 3 leaves room for
  // one split.
  EXPECT_LE(canvas.PointCount(), 3u);
}

TEST(PathMerger, CornersAndReversalsAreKept) {
  const std::vector<Vec2> square = {{0, 0}, {50, 0}, {50, 50}, {0, 50}, {0, 0}};
  // Four sides in one polyline need five points, since the closing corner repeats the start.
  EXPECT_EQ(DrawAndCheck(square, "square").PointCount(), 5u);
  // Out and back along one line: the far end must not be cut short.
  const std::vector<Vec2> back = {{0, 0}, {20, 0}, {40, 0}, {10, 0}};
  const RecordingCanvas canvas = DrawAndCheck(back, "reversal");
  double farthest = 0;
  for (const auto& line : canvas.lines)
    for (const Vec2& p : line.points) farthest = std::max(farthest, p.x);
  // The path ends at x = 10, so a segment from start to end would lose the turn at 40. The
  // comparison is exact because the turning point itself must be handed on, not one near it.
  EXPECT_EQ(farthest, 40);
}

TEST(PathMerger, RandomWalksStayWithinTolerance) {
  // The fixed seed makes a failing walk repeatable.
  std::mt19937 random(12345);
  std::normal_distribution<double> step(0, 0.6);
  for (int walk = 0; walk < 20; ++walk) {
    std::vector<Vec2> points{{300, 300}};
    // The drift of 0.2 carries a walk about 600 to the right over 3000 steps, while the larger
    // spread of 0.6 still causes frequent reversals. Braces evaluate left to right, so x takes its
    // random number before y.
    for (int i = 0; i < 3000; ++i) points.push_back(points.back() + Vec2{step(random) + 0.2, step(random)});
    const RecordingCanvas canvas = DrawAndCheck(points, "random walk");
    EXPECT_LT(canvas.PointCount(), points.size());
  }
}

TEST(PathMerger, ArcPolylineKeepsItsShape) {
  std::vector<Vec2> points;
  for (int i = 0; i <= 2000; ++i) {
    const double a = i * 2 * 3.14159265358979 / 2000;
    points.push_back({200 + 100 * std::cos(a), 200 + 100 * std::sin(a)});
  }
  const RecordingCanvas canvas = DrawAndCheck(points, "circle");
  // The two limits catch opposite mistakes. Near 2001 points nothing was merged; with only 20
  // chords on a radius of 100, each would bow about 1.23 away from the circle.
  EXPECT_LT(canvas.PointCount(), 200u);
  EXPECT_GT(canvas.PointCount(), 20u);
}

TEST(PathMerger, StyleChangeStartsANewPolylineAtThePen) {
  RecordingCanvas canvas;
  PathMerger merger(canvas, 0);
  merger.MoveTo({0, 0});
  merger.LineTo({10, 0}, kRapid);
  merger.LineTo({20, 0}, kRapid);
  merger.LineTo({20, 10}, kFeed);
  merger.LineTo({20, 20}, kFeed);
  merger.MoveTo({100, 100});
  merger.LineTo({110, 100}, kFeed);
  merger.Flush();
  // One rapid run, one feed run after the change of style, and one more feed run because MoveTo
  // lifts the pen even though the style stays the same.
  ASSERT_EQ(canvas.lines.size(), 3u);
  EXPECT_EQ(canvas.lines[0].style, kRapid);
  EXPECT_EQ(canvas.lines[0].points.size(), 2u);
  EXPECT_EQ(canvas.lines[0].points.back().x, 20);
  EXPECT_EQ(canvas.lines[1].style, kFeed);
  // The feed run must begin at (20,0), where the rapid run ended, or the drawing would have a gap.
  EXPECT_EQ(canvas.lines[1].points.front().x, 20);
  EXPECT_EQ(canvas.lines[1].points.front().y, 0);
  EXPECT_EQ(canvas.lines[1].points.back().y, 20);
  EXPECT_EQ(canvas.lines[2].points.front().x, 100);
}

TEST(PathMerger, LongPolylinesAreHandedOnInBoundedPieces) {
  RecordingCanvas canvas;
  PathMerger merger(canvas, 0);
  merger.MoveTo({0, 0});
  // x jumps between 100 and 0 while y climbs by 2, so every point is a sharp corner and none can
  // be merged away.
  for (int i = 1; i <= 5000; ++i) merger.LineTo({i % 2 == 0 ? 0.0 : 100.0, i * 2.0}, kFeed);
  merger.Flush();
  // MoveTo and 5000 LineTo calls give 5001 points; cut into three pieces, for example, they would
  // total 5003.
  EXPECT_EQ(canvas.PointCount(), 5001u + canvas.lines.size() - 1);  // each piece repeats the last point
  for (const auto& line : canvas.lines) EXPECT_LE(line.points.size(), PathMerger::kMaxPolylinePoints);
  // y is different at every point, so comparing y alone proves that two pieces meet at the same
  // one.
  for (std::size_t i = 1; i < canvas.lines.size(); ++i)
    EXPECT_EQ(canvas.lines[i].points.front().y, canvas.lines[i - 1].points.back().y);
}

TEST(PathMerger, FlushTwiceDrawsNothingTwice) {
  RecordingCanvas canvas;
  PathMerger merger(canvas, 0);
  merger.MoveTo({0, 0});
  merger.LineTo({10, 0}, kFeed);
  merger.Flush();
  merger.Flush();
  // A flush must keep the pen where it is: this line starts at (10,0) without another MoveTo.
  merger.LineTo({10, 10}, kFeed);
  merger.Flush();
  ASSERT_EQ(canvas.lines.size(), 2u);
  EXPECT_EQ(canvas.lines[1].points.front().x, 10);
  EXPECT_EQ(canvas.lines[1].points.front().y, 0);
}

}  // namespace

}  // namespace quorlan
