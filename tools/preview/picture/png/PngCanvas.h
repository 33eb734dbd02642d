#pragma once
// Paints the picture into a QImage with QPainter and saves it as PNG at the
// end. Polylines are cut to their view before they are painted, so a long
// segment costs what its visible part costs. Needs a QGuiApplication (OffscreenGui makes one without a display).

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <array>
#include <string>
#include <vector>

#include "tools/preview/picture/Canvas.h"
#include "tools/preview/picture/PictureLayout.h"
#include "tools/preview/picture/SegmentClip.h"

namespace quorlan::preview {

class PngCanvas : public ICanvas {
 public:
  explicit PngCanvas(std::string path) : path_(std::move(path)) {}

  void Begin(int width, int height) override;
  void ViewFrame(int view, const Rect& frame, std::string_view title) override;
  void Polyline(int view, const LineStyle& style, std::span<const Vec2> points) override;
  void Marker(int view, Rgb colour, Vec2 at) override;
  void Text(Vec2 at, std::string_view text, double size, TextWeight weight) override;
  void Swatch(Vec2 from, Vec2 to, const LineStyle& style) override;
  /// @throw std::runtime_error when the file cannot be written.
  void End() override;

 private:
  void ClipTo(int view);
  void SetPen(const LineStyle& style);

  std::string path_;
  QImage image_;
  QPainter painter_;
  std::array<QRectF, kViewCount> frames_;
  int clipView_ = -2;
  std::vector<QPointF> points_;
  PolylineClipper clipper_;
};

}  // namespace quorlan::preview
