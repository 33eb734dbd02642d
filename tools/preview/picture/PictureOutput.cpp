/*
 * Fits a layout to the statistics of the first pass, opens the canvas and draws frames and guides,
 * lets the renderer take the moves of the second pass, then closes with the legend. Begin has to
 * run first, because SecondPassMoves and Finish use the renderer it creates.
 */
#include "tools/preview/picture/PictureOutput.h"

#include "tools/preview/picture/LegendDrawing.h"
#include "tools/preview/picture/ViewGuides.h"

namespace quorlan::preview {

void PictureOutput::Begin(const PreviewSummary& first) {
  // Built before open_() runs, so an exception from the layout leaves no canvas opened.
  layout_.emplace(options_.width, options_.height, first.stats.extents());
  canvas_ = &open_();
  canvas_->Begin(layout_->width(), layout_->height());
  for (int v = 0; v < kViewCount; ++v) canvas_->ViewFrame(v, layout_->view(v).frame, layout_->view(v).title);
  DrawViewGuides(*canvas_, *layout_, first.stats.units());
  renderer_.emplace(*layout_, first.stats, *canvas_, options_.axisEvery);
}

void PictureOutput::Finish(PreviewSummary& summary) {
  // Flushes the lines the mergers still hold, so they are drawn before the legend and before End.
  renderer_->Finish();
  LegendFacts& facts = summary.facts;
  facts.gridStep = GridStep(*layout_);
  facts.axisEvery = renderer_->axisEvery();
  DrawLegend(*canvas_, layout_->legend(), LegendLines(summary.stats, facts));
  canvas_->End();
}

PreviewSummary DrawPreview(const PreviewRequest& request, const PictureOptions& options, ICanvas& canvas) {
  PictureOutput output(options, [&]() -> ICanvas& { return canvas; });
  return RunPreview(request, output);
}

}  // namespace quorlan::preview
