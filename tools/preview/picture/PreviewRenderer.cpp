/*
 * Turns moves into pixel lines for every view: OnMove chooses the points by the kind of move, and
 * LineTo and PenTo project them and pass them to each view's merger. Markers and tool-axis strokes
 * go straight to the canvas instead. Since a merger can hold lines back, the picture is complete
 * only after Finish.
 */
#include "tools/preview/picture/PreviewRenderer.h"

#include <algorithm>
#include <cmath>

#include "tools/preview/model/Palette.h"

namespace quorlan::preview {
namespace {

constexpr double kArcSagittaPixels = 0.25;

}  // namespace

PreviewRenderer::PreviewRenderer(const PictureLayout& layout, const ToolpathStatistics& stats, ICanvas& canvas,
                                 std::uint64_t axisEvery)
    : layout_(layout), stats_(stats), canvas_(canvas), axisEvery_(axisEvery) {
  // Division rounded up: 300 axis moves give N = 1, 301 give N = 2 and so about 151 strokes. The
  // lower bound of 1 covers a file without axis moves, as OnMove takes a remainder by N.
  if (axisEvery_ == 0)
    axisEvery_ = std::max<std::uint64_t>(1, (stats.counts().toolAxis + kTargetAxisStrokes - 1) / kTargetAxisStrokes);
  mergers_.reserve(kViewCount);
  for (int v = 0; v < kViewCount; ++v) {
    mergers_.emplace_back(canvas, v);
    const Rect& frame = layout.view(v).frame;
    // One column and one row more than the frame, so that a point exactly on the far edge still
    // has a flag: a width of 800 needs columns 0 to 800.
    marked_[static_cast<std::size_t>(v)].assign(
        static_cast<std::size_t>(std::ceil(frame.width) + 1) * static_cast<std::size_t>(std::ceil(frame.height) + 1),
        false);
  }
  // Makes the cached pair valid from the start; SlotOf looks a slot up only when the tool changes.
  lastSlot_ = stats.ToolSlot(lastTool_);
}

int PreviewRenderer::ArcSteps(double radius, double sweep) const {
  const double pixels = radius * layout_.maxScale();
  // An arc this small cannot stray visibly from its chord. Beyond it the acos argument stays
  // between 0 and 1. A radius of 100 pixels gives a step of about 0.1415 rad, so a full circle
  // takes 45 pieces.
  if (!(pixels > kArcSagittaPixels)) return 1;
  // A chord over angle a misses the arc by r (1 - cos(a / 2)).
  const double step = 2 * std::acos(1 - kArcSagittaPixels / pixels);
  const double steps = std::ceil(sweep / step);
  // Clamped while still a double, because converting a value too large for int is undefined.
  return static_cast<int>(std::clamp(steps, 1.0, static_cast<double>(kMaxArcSteps)));
}

int PreviewRenderer::SlotOf(int tool) {
  if (tool != lastTool_) {
    lastTool_ = tool;
    lastSlot_ = stats_.ToolSlot(tool);
  }
  return lastSlot_;
}

LineStyle PreviewRenderer::StyleOf(const Move& move) {
  return move.rapid ? RapidStyle() : FeedStyle(SlotOf(move.tool));
}

void PreviewRenderer::LineTo(Vector3 p, const LineStyle& style) {
  for (int v = 0; v < kViewCount; ++v) mergers_[static_cast<std::size_t>(v)].LineTo(layout_.view(v).ToPixel(p), style);
}

void PreviewRenderer::PenTo(Vector3 p) {
  for (int v = 0; v < kViewCount; ++v) mergers_[static_cast<std::size_t>(v)].MoveTo(layout_.view(v).ToPixel(p));
}

void PreviewRenderer::OnMove(const Move& move) {
  const LineStyle style = StyleOf(move);
  if (!move.hasStart) {
    PenTo(move.to);
  } else if (move.kind == MoveKind::Hole) {
    LineTo(move.to, style);
    // Returning here also means that a hole gets neither marker nor axis stroke.
    PenTo(move.from);  // the cycle comes back up to its point
    return;
  } else if (move.curve) {
    PenTo(move.from);  // a file may open with a curve: the pen has been nowhere yet
    LineTo(move.curve->start(), style);
    for (const Vector3& p : move.curve->samples()) LineTo(p, style);
  } else if (move.arc) {
    const Arc& arc = *move.arc;
    const int steps = ArcSteps(std::max(arc.startRadius(), arc.endRadius()), arc.sweep());
    for (int i = 1; i < steps; ++i) LineTo(arc.At(static_cast<double>(i) / steps), style);
    LineTo(move.to, style);  // exactly the GOTO's point, whatever the rounding of At(1)
  } else {
    for (std::uint8_t i = 0; i < move.viaCount; ++i) LineTo(move.via[i], style);
    LineTo(move.to, style);
  }

  if (move.kind == MoveKind::CyclePoint) MarkCyclePoint(move.to, ToolColour(SlotOf(move.tool)));
  // Only moves with a tool axis advance the counter, and the first is always drawn: N = 3 draws
  // numbers 0, 3, 6.
  if (move.toolAxis && axisMoves_++ % axisEvery_ == 0) {
    const Vector3 tip = move.to + *move.toolAxis * layout_.toolAxisLength();
    for (int v = 0; v < kViewCount; ++v) {
      const View& view = layout_.view(v);
      const Vec2 stroke[2] = {view.ToPixel(move.to), view.ToPixel(tip)};
      canvas_.Polyline(v, ToolAxisStyle(), stroke);
    }
  }
}

void PreviewRenderer::MarkCyclePoint(Vector3 p, Rgb colour) {
  for (int v = 0; v < kViewCount; ++v) {
    const View& view = layout_.view(v);
    const Vec2 at = view.ToPixel(p);
    if (!view.frame.Contains(at)) continue;
    const auto column = static_cast<std::size_t>(at.x - view.frame.x);
    const auto row = static_cast<std::size_t>(at.y - view.frame.y);
    std::vector<bool>& marked = marked_[static_cast<std::size_t>(v)];
    // The row length must equal the one used to size marked_ in the constructor.
    const std::size_t index = row * static_cast<std::size_t>(std::ceil(view.frame.width) + 1) + column;
    if (marked[index]) continue;
    marked[index] = true;
    mergers_[static_cast<std::size_t>(v)].Flush();  // the marker goes on top of the line that leads to it
    canvas_.Marker(v, colour, at);
  }
}

void PreviewRenderer::Finish() {
  for (PathMerger& merger : mergers_) merger.Flush();
}

}  // namespace quorlan::preview
