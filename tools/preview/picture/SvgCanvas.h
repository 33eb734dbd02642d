#pragma once
// Writes the picture as SVG text straight to a stream while it is drawn:
// styles are CSS classes, each polyline one <path>, and every view's paths
// are clipped to the view's frame. Nothing is kept but the stream.

#include <ostream>
#include <string>

#include "tools/preview/picture/Canvas.h"

namespace quorlan::preview {

class SvgCanvas : public ICanvas {
 public:
  explicit SvgCanvas(std::ostream& out) : out_(out) {}

  void Begin(int width, int height) override;
  void ViewFrame(int view, const Rect& frame, std::string_view title) override;
  void Polyline(int view, const LineStyle& style, std::span<const Vec2> points) override;
  void Marker(int view, Rgb colour, Vec2 at) override;
  void Text(Vec2 at, std::string_view text, double size, TextWeight weight) override;
  void Swatch(Vec2 from, Vec2 to, const LineStyle& style) override;
  void End() override;

 private:
  void StyleAttributes(const LineStyle& style);
  void ClipAttribute(int view);
  void Number(double value);

  std::ostream& out_;
};

/// "#1f77b4"
std::string HexColour(Rgb colour);
/// The SVG dash array of a feed pattern (1 to kFeedDashPatterns - 1).
const char* FeedDashArray(int dash);
/// Text with &, <, > and quotes escaped for XML.
std::string EscapeXml(std::string_view text);

}  // namespace quorlan::preview
