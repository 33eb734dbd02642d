#include "tools/preview/Preview.h"

#include <filesystem>

#include "tools/preview/PictureLayout.h"
#include "tools/preview/PreviewRenderer.h"
#include "tools/preview/ToolpathInterpreter.h"

namespace preview {
namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

PreviewSummary DrawPreview(const PreviewRequest& request, ICanvas& canvas) {
  const ToolpathSource source(request.inputPath, request.conversion);
  PreviewSummary summary{ToolpathStatistics(request.rapidMmPerMinute), {}, {}};
  {
    ToolpathInterpreter interpreter(summary.stats);
    summary.firstPass = source.Read(interpreter);
  }

  const PictureLayout layout(request.width, request.height, summary.stats.extents());
  canvas.Begin(layout.width(), layout.height());
  for (int v = 0; v < kViewCount; ++v) canvas.ViewFrame(v, layout.view(v).frame, layout.view(v).title);

  PreviewRenderer renderer(layout, summary.stats, canvas, request.axisEvery);
  {
    ToolpathInterpreter interpreter(renderer);
    (void)source.Read(interpreter);  // the same input again: its messages were kept from the first pass
  }
  renderer.Finish();

  LegendFacts& facts = summary.facts;
  facts.fileName = std::filesystem::path(request.inputPath).filename().string();
  facts.convertedFromInc = source.kind() == InputKind::kInc;
  facts.axisEvery = renderer.axisEvery();
  facts.truncatedStatements = summary.firstPass.truncatedStatements;
  if (!summary.firstPass.converted) facts.conversionProblem = FirstLine(summary.firstPass.messages);
  DrawLegend(canvas, layout.legend(), LegendLines(summary.stats, facts));
  canvas.End();
  return summary;
}

}  // namespace preview
