#pragma once
// What a picture is drawn with: the SVG writer and the Qt painter both
// implement it, so the layout, the merging and the legend are shared and the
// two outputs show the same thing.

#include <span>
#include <string_view>

#include "tools/preview/model/Style.h"
#include "tools/preview/model/Vec.h"

namespace quorlan::preview {

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

enum class TextWeight { Normal, Bold };

class ICanvas {
 public:
  virtual ~ICanvas() = default;
  /// First call: the picture's size in pixels, white.
  virtual void Begin(int width, int height) = 0;
  /// A view's frame and title; what is later drawn into `view` is clipped to `frame`.
  virtual void ViewFrame(int view, const Rect& frame, std::string_view title) = 0;
  /// Pixel coordinates, y down; at least two points.
  virtual void Polyline(int view, const LineStyle& style, std::span<const Vec2> points) = 0;
  /// A hole or cycle position; view -1 is the legend (not clipped).
  virtual void Marker(int view, Rgb colour, Vec2 at) = 0;
  /// One line of text whose baseline starts at `at`.
  virtual void Text(Vec2 at, std::string_view text, double size, TextWeight weight) = 0;
  /// A short sample of a line style before a legend entry, from `from` to `to`.
  virtual void Swatch(Vec2 from, Vec2 to, const LineStyle& style) = 0;
  /// Last call.
  virtual void End() = 0;
};

}  // namespace quorlan::preview
