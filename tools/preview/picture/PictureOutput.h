#pragma once
// The pictures (SVG, PNG): the four views and the legend, drawn in the
// second pass of the driver (PreviewPasses) onto a canvas that is opened only
// once the first pass has found moves and the extents to fit the views to.

#include <cstdint>
#include <functional>
#include <optional>

#include "tools/preview/model/PreviewPasses.h"
#include "tools/preview/picture/Canvas.h"
#include "tools/preview/picture/PictureLayout.h"
#include "tools/preview/picture/PreviewRenderer.h"

namespace quorlan::preview {

struct PictureOptions {
  int width = 1620;
  int height = 1200;
  std::uint64_t axisEvery = 0;  ///< 0: chosen from the number of 5-axis moves
};

class PictureOutput : public IPreviewOutput {
 public:
  /// Opens the canvas (and its file); called once, between the passes.
  using CanvasOpener = std::function<ICanvas&()>;

  PictureOutput(PictureOptions options, CanvasOpener open) : options_(options), open_(std::move(open)) {}

  /// @throw std::invalid_argument for a size outside PictureLayout's limits.
  void Begin(const PreviewSummary& first) override;
  IToolpathSink& SecondPassMoves() override { return *renderer_; }
  void Finish(PreviewSummary& summary) override;

 private:
  PictureOptions options_;
  CanvasOpener open_;
  ICanvas* canvas_ = nullptr;
  std::optional<PictureLayout> layout_;
  std::optional<PreviewRenderer> renderer_;
};

/// The picture of a file drawn onto `canvas`.
/// @throw as RunPreview and PictureOutput::Begin.
PreviewSummary DrawPreview(const PreviewRequest& request, const PictureOptions& options, ICanvas& canvas);

}  // namespace quorlan::preview
