#include "tools/preview/picture/png/PngCanvas.h"

#include <QFont>
#include <QPen>
#include <QString>
#include <stdexcept>

namespace quorlan::preview {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

void PngCanvas::Begin(int width, int height) {
  image_ = QImage(width, height, QImage::Format_RGB32);
  if (image_.isNull())
    throw std::runtime_error("No memory for a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                             " pixels.");
  image_.fill(Qt::white);
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void PngCanvas::ViewFrame(int view, const Rect& frame, std::string_view title) {
  frames_[static_cast<std::size_t>(view)] = QRectF(frame.x, frame.y, frame.width, frame.height);
  ClipTo(-1);
  painter_.setPen(QPen(QColor(0xc8, 0xc8, 0xc8), 1));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRectF(frame.x + 0.5, frame.y + 0.5, frame.width - 1, frame.height - 1));
  Text({frame.x + 10, frame.y + 18}, title, 14, TextWeight::Bold);
}

void PngCanvas::ClipTo(int view) {
  if (view == clipView_) return;
  clipView_ = view;
  // A whole-pixel rectangle keeps the painter on its fast path; a fractional
  // one makes it clip through a mask the size of the picture for every stroke.
  if (view < 0)
    painter_.setClipping(false);
  else
    painter_.setClipRect(frames_[static_cast<std::size_t>(view)].toAlignedRect());
}

void PngCanvas::SetPen(const LineStyle& style) {
  QPen pen(ToQColor(style.colour));
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  switch (style.kind) {
    case LineKind::Feed:
      // One pixel, not the SVG's 1.2: up to one pixel the painter strokes
      // each line pixel by pixel; a wider pen goes through its general path
      // filler, tens of times slower on long segments.
      pen.setWidthF(1.0);
      // Qt's dash lengths are in pen widths; these match the SVG's pixels.
      if (style.dash == 1) pen.setDashPattern({10, 3});
      if (style.dash == 2) pen.setDashPattern({8, 3, 1.5, 3});
      if (style.dash >= 3) pen.setDashPattern({1.5, 2.5});
      if (style.dash > 0) pen.setCapStyle(Qt::FlatCap);
      break;
    case LineKind::Rapid:
      pen.setWidthF(1.0);
      pen.setCapStyle(Qt::FlatCap);
      pen.setDashPattern({5, 4});
      break;
    case LineKind::ToolAxis: pen.setWidthF(0.8); break;
    case LineKind::Grid:
      pen.setWidthF(1.0);
      pen.setCapStyle(Qt::FlatCap);
      break;
    case LineKind::Guide: pen.setWidthF(1.0); break;
  }
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
}

void PngCanvas::Polyline(int view, const LineStyle& style, std::span<const Vec2> points) {
  if (points.size() < 2) return;
  ClipTo(view);
  SetPen(style);
  // Cut to a little more than what is shown, so the painter never strokes
  // (or dashes) the parts of a long segment that lie outside the picture; the
  // margin keeps the cut ends behind the painter's own clip.
  const QRectF shown = view < 0 ? QRectF(image_.rect()) : frames_[static_cast<std::size_t>(view)];
  const Rect bounds{shown.x() - 3, shown.y() - 3, shown.width() + 6, shown.height() + 6};
  clipper_.Clip(points, bounds, [&](std::span<const Vec2> run) {
    points_.clear();
    for (const Vec2& p : run) points_.emplace_back(p.x, p.y);
    painter_.drawPolyline(points_.data(), static_cast<int>(points_.size()));
  });
}

void PngCanvas::Marker(int view, Rgb colour, Vec2 at) {
  ClipTo(view);
  painter_.setPen(QPen(ToQColor(colour), 1.5));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawEllipse(QPointF(at.x, at.y), 3, 3);
}

void PngCanvas::Text(Vec2 at, std::string_view text, double size, TextWeight weight) {
  ClipTo(-1);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(size));
  font.setBold(weight == TextWeight::Bold);
  painter_.setFont(font);
  painter_.setPen(QColor(0x20, 0x20, 0x20));
  painter_.drawText(QPointF(at.x, at.y), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void PngCanvas::Swatch(Vec2 from, Vec2 to, const LineStyle& style) {
  const Vec2 points[2] = {from, to};
  Polyline(-1, style, points);
}

void PngCanvas::End() {
  painter_.end();
  if (!image_.save(QString::fromStdString(path_), "PNG"))
    throw std::runtime_error("Cannot write the picture \"" + path_ + "\".");
}

}  // namespace quorlan::preview
