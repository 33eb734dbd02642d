/*
 * Computes once, in the constructor, the cells, projections, scales and offsets that View::ToPixel
 * later applies. The extents are projected into each view first, because the flat views' common
 * scale depends on all three of their spans. Only then is each view centred, as its offset depends
 * on its final scale.
 */
#include "tools/preview/picture/PictureLayout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorlan::preview {
namespace {

constexpr double kMargin = 30;  // room for the tool-axis strokes at the edge
// Must stay below kMargin: a stroke starting at the edge of the drawing area then still ends
// inside the frame.
constexpr double kAxisStrokePixels = 24;
constexpr double kTinySpan = 1e-9;

const double kRoot2 = std::sqrt(2.0);
const double kRoot6 = std::sqrt(6.0);

// Seen from the front (looking along +Y), from the right (along -X) and from
// front-right-top for the isometric view.
Projection TopProjection() { return {{1, 0, 0}, {0, 1, 0}}; }
Projection FrontProjection() { return {{1, 0, 0}, {0, 0, 1}}; }
Projection SideProjection() { return {{0, 1, 0}, {0, 0, 1}}; }
// Both directions are perpendicular and of unit length, and the three axes are shortened alike, to
// 0.816: (0, 0, 1) goes to (0, 0.816) and (1, 0, 0) to (0.707, -0.408).
Projection IsometricProjection() { return {{1 / kRoot2, 1 / kRoot2, 0}, {-1 / kRoot6, 1 / kRoot6, 2 / kRoot6}}; }

struct Span {
  Vec2 min, max;
};

// A parallel projection of a box has its extremes at corners, so eight points are enough. The bits
// of `corner` pick the maximum of x, y and z: 5 is max x, min y, max z.
Span Projected(const Projection& projection, const Box3& box) {
  Span span{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p{(corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                    (corner & 4) ? box.max.z : box.min.z};
    const Vec2 q = projection.Project(p);
    span.min = {std::min(span.min.x, q.x), std::min(span.min.y, q.y)};
    span.max = {std::max(span.max.x, q.x), std::max(span.max.y, q.y)};
  }
  return span;
}

// A span of 100 by 50 in an area of 310 by 316 gives min(3.1, 6.32) = 3.1. A side without extent
// sets no limit; infinity means that neither does, and the caller must replace it.
double FitScale(const Span& span, const Rect& area) {
  const double w = span.max.x - span.min.x;
  const double h = span.max.y - span.min.y;
  if (w < kTinySpan && h < kTinySpan) return INFINITY;
  return std::min(w < kTinySpan ? INFINITY : area.width / w, h < kTinySpan ? INFINITY : area.height / h);
}

// Pixel y runs down while the view's up is positive, hence the plus for y: ToPixel subtracts the
// same amount again.
void Centre(View& view, const Span& span) {
  const Vec2 middle{0.5 * (span.min.x + span.max.x), 0.5 * (span.min.y + span.max.y)};
  view.offset = {view.drawing.x + 0.5 * view.drawing.width - middle.x * view.scale,
                 view.drawing.y + 0.5 * view.drawing.height + middle.y * view.scale};
}

}  // namespace

PictureLayout::PictureLayout(int width, int height, const Box3& extents) : width_(width), height_(height) {
  // At 400x300 the cells are 70 by 150 and the drawing areas 10 by 66. Much smaller limits would
  // make those areas negative, and the scales with them.
  if (width < kMinWidth || height < kMinHeight || width > kMaxSide || height > kMaxSide)
    throw std::invalid_argument("The picture size must be from " + std::to_string(kMinWidth) + "x" +
                                std::to_string(kMinHeight) + " to " + std::to_string(kMaxSide) + "x" +
                                std::to_string(kMaxSide) + " pixels.");
  // A width of 1500 gives 390; from about 1847 on it stays at 480.
  const double legendWidth = std::clamp(0.26 * width, 260.0, 480.0);
  legend_ = {width - legendWidth, 0, legendWidth, static_cast<double>(height)};
  const double cellWidth = 0.5 * (width - legendWidth);
  const double cellHeight = 0.5 * height;

  // The order must match kTopView to kSideView, which index the views and spans below.
  const struct {
    const char* title;
    Projection projection;
    int column, row;
  } kViews[kViewCount] = {{"Top (XY)", TopProjection(), 0, 0},
                          {"Isometric", IsometricProjection(), 1, 0},
                          {"Front (XZ)", FrontProjection(), 0, 1},
                          {"Side (YZ)", SideProjection(), 1, 1}};
  // Empty extents become a point at the origin, which ends up in the middle of each view.
  const Box3 box = extents.empty() ? Box3{{0, 0, 0}, {0, 0, 0}} : extents;
  std::array<Span, kViewCount> spans;
  for (int i = 0; i < kViewCount; ++i) {
    View& view = views_[static_cast<std::size_t>(i)];
    view.title = kViews[i].title;
    view.projection = kViews[i].projection;
    view.frame = {kViews[i].column * cellWidth, kViews[i].row * cellHeight, cellWidth, cellHeight};
    view.drawing = {view.frame.x + kMargin, view.frame.y + PictureLayout::kTitleHeight + kMargin,
                    cellWidth - 2 * kMargin, cellHeight - PictureLayout::kTitleHeight - 2 * kMargin};
    spans[static_cast<std::size_t>(i)] = Projected(view.projection, box);
  }

  // With one scale, the top and front views, which share a column and the X span, put the same X
  // at the same pixel column; front and side do so with Z in their row.
  double flatScale = INFINITY;
  for (int i : {kTopView, kFrontView, kSideView})
    flatScale =
        std::min(flatScale, FitScale(spans[static_cast<std::size_t>(i)], views_[static_cast<std::size_t>(i)].drawing));
  double isoScale = FitScale(spans[kIsometricView], views_[kIsometricView].drawing);
  // A single point (or nothing) has no size to fit: draw one unit as one pixel.
  if (std::isinf(flatScale)) flatScale = 1;
  if (std::isinf(isoScale)) isoScale = 1;
  for (int i = 0; i < kViewCount; ++i) {
    View& view = views_[static_cast<std::size_t>(i)];
    view.scale = i == kIsometricView ? isoScale : flatScale;
    Centre(view, spans[static_cast<std::size_t>(i)]);
  }
  // Long enough to read the direction, short enough to stay inside the margin in every view.
  toolAxisLength_ = kAxisStrokePixels / std::max(flatScale, isoScale);
}

double PictureLayout::maxScale() const {
  double scale = 0;
  for (const View& view : views_) scale = std::max(scale, view.scale);
  return scale;
}

}  // namespace quorlan::preview
