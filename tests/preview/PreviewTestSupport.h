#pragma once
// Helpers for the preview tests: statistics of APT text, previews drawn into
// SVG text, and a reader that takes such SVG apart again, so tests check what
// the picture shows rather than how it was made.

#include <map>
#include <string>
#include <vector>

#include "tools/preview/model/ToolpathInterpreter.h"
#include "tools/preview/model/ToolpathStatistics.h"
#include "tools/preview/model/Vec.h"
#include "tools/preview/picture/PictureOutput.h"

namespace quorlan {

namespace previewtest {

/// The statistics of APT text read statement by statement.
preview::ToolpathStatistics StatisticsOf(const std::string& apt, const preview::InterpreterRules& rules = {});

struct SvgPreview {
  std::string text;
  preview::PreviewSummary summary;
};

/// Draws the file as SVG into memory.
SvgPreview DrawSvg(const preview::PreviewRequest& request, const preview::PictureOptions& options = {});

struct SvgPath {
  std::string lineClass;  ///< feed, rapid or axis
  std::string colour;     ///< "#1f77b4"
  int view = -1;          ///< from the clip path; -1 for the legend
  std::vector<preview::Vec2> points;
};

struct SvgMarker {
  int view = -1;
  preview::Vec2 at;
};

struct ParsedSvg {
  int width = 0, height = 0;
  std::vector<SvgPath> paths;
  std::vector<SvgMarker> markers;
  std::vector<std::string> texts;  ///< unescaped, in order
};

ParsedSvg ParseSvg(const std::string& svg);

/// The smallest box around the points of the paths that pass the filter.
struct PixelBox {
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  void Add(preview::Vec2 p);
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
};

PixelBox BoxOf(const ParsedSvg& svg, int view, const std::string& lineClass);

/// True when some text line contains `part`.
bool HasText(const ParsedSvg& svg, const std::string& part);

}  // namespace previewtest

}  // namespace quorlan
