#pragma once
// Where everything goes on the picture: four views in a 2x2 grid (top above
// front, side to the right of front, the isometric view top right) and the
// legend column on the right. The three flat views share one scale so their
// coordinates line up; the isometric view has its own. Fitted to the extents
// of the first pass.

#include <array>
#include <string>

#include "tools/preview/model/Vec.h"
#include "tools/preview/picture/Canvas.h"

namespace quorlan::preview {

/// A parallel projection: the part's point onto the view's right and up directions.
struct Projection {
  Vector3 right, up;
  Vec2 Project(Vector3 p) const { return {Dot(p, right), Dot(p, up)}; }
};

struct View {
  std::string title;
  Rect frame;    ///< the cell, which clips the drawing
  Rect drawing;  ///< inside the frame, below the title, where the extents fit
  Projection projection;
  double scale = 1;  ///< pixels per length unit
  Vec2 offset;       ///< pixel of the projected origin (y down)

  Vec2 ToPixel(Vector3 p) const {
    const Vec2 q = projection.Project(p);
    return {offset.x + q.x * scale, offset.y - q.y * scale};
  }
};

// The views of a picture, by their index in its layout.
inline constexpr int kTopView = 0;
inline constexpr int kIsometricView = 1;
inline constexpr int kFrontView = 2;
inline constexpr int kSideView = 3;
inline constexpr int kViewCount = 4;

class PictureLayout {
 public:
  static constexpr int kMinWidth = 400, kMinHeight = 300, kMaxSide = 8000;
  /// The strip at the top of each view's frame that holds its title.
  static constexpr double kTitleHeight = 24;

  /// @throw std::invalid_argument when the size is outside the limits above.
  PictureLayout(int width, int height, const Box3& extents);

  int width() const { return width_; }
  int height() const { return height_; }
  const View& view(int index) const { return views_[static_cast<std::size_t>(index)]; }
  const Rect& legend() const { return legend_; }
  /// The largest scale of any view, which sets how finely arcs are drawn.
  double maxScale() const;
  /// Tool-axis strokes are this long in the part's units: at most 24 pixels in any view.
  double toolAxisLength() const { return toolAxisLength_; }

 private:
  int width_, height_;
  std::array<View, kViewCount> views_;
  Rect legend_;
  double toolAxisLength_ = 1;
};

}  // namespace quorlan::preview
