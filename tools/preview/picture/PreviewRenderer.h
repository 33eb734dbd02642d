#pragma once
// The drawing pass: every move goes into all four views, through each view's
// merger. A hole is drawn from its cycle point down to its depth; a curve
// along its samples. Arcs become polylines fine enough that they stay within a quarter
// pixel of the true arc in the view with the largest scale. Every Nth move
// that carries a tool axis also gets a short stroke along the axis, and cycle
// points get a marker (at most one per pixel, so the count stays bounded).

#include <array>
#include <cstdint>
#include <vector>

#include "tools/preview/model/Motion.h"
#include "tools/preview/model/ToolpathStatistics.h"
#include "tools/preview/picture/Canvas.h"
#include "tools/preview/picture/PathMerger.h"
#include "tools/preview/picture/PictureLayout.h"

namespace quorlan::preview {

class PreviewRenderer : public IToolpathSink {
 public:
  /// About this many tool-axis strokes are drawn when the caller leaves N to the renderer.
  static constexpr std::uint64_t kTargetAxisStrokes = 300;
  static constexpr int kMaxArcSteps = 4096;

  /// `stats` comes from the first pass over the same input; `axisEvery` 0
  /// chooses N from its count of tool-axis moves.
  PreviewRenderer(const PictureLayout& layout, const ToolpathStatistics& stats, ICanvas& canvas,
                  std::uint64_t axisEvery = 0);

  void OnMove(const Move& move) override;
  /// Hands on what the mergers still hold; call once after the last move.
  void Finish();

  std::uint64_t axisEvery() const { return axisEvery_; }
  /// How many pieces an arc of this radius and sweep is drawn with.
  int ArcSteps(double radius, double sweep) const;

 private:
  int SlotOf(int tool);
  LineStyle StyleOf(const Move& move);
  void LineTo(Vector3 p, const LineStyle& style);
  void PenTo(Vector3 p);
  void MarkCyclePoint(Vector3 p, Rgb colour);

  const PictureLayout& layout_;
  const ToolpathStatistics& stats_;
  ICanvas& canvas_;
  std::uint64_t axisEvery_;
  std::uint64_t axisMoves_ = 0;
  std::vector<PathMerger> mergers_;
  int lastTool_ = 0;
  int lastSlot_ = 0;
  std::array<std::vector<bool>, kViewCount> marked_;  // one flag per pixel of each view's frame
};

}  // namespace quorlan::preview
