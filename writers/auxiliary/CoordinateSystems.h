#pragma once
// Machine coordinate systems: every CoordinateSystem and every visible
// ConstructionView becomes an MCS/ block and the frame that world-coordinate
// output (-W) uses from then on. With -CVIEW a view is described first.

#include <cstdint>
#include <string>

#include "context/GeometryTypes.h"
#include "driver/ConversionContext.h"

/// Degrees per radian as the converter has always used it: eight decimals,
/// so a vertical view direction prints as 89.9999999952 at ten decimals.
inline constexpr double kDegreesPerRadian = 57.29577951;

/// View numbers from this one on mark views that are not output.
inline constexpr std::uint16_t kHiddenViewNumber = 32767;

struct ViewDescription {
  int number = 0;
  std::string name;
};

/// Where the lines of a frame go: straight to the stream, or, while
/// operation text is held back, each with a line feed onto the held text
/// (the dispatch loop writes that text later).
struct FrameLineTarget {
  quorlan::IAptStreamOut& out;
  bool hold = false;
  std::string* heldText = nullptr;

  void Line(const std::string& text, bool textStatement) const;
};

/// Writes the MCS/ block (and, for a view with -CVIEW, the view lines) and
/// makes `frame` the current frame. `frame` is changed in place: with -W it
/// is inverted, before writing without -M, after writing with -M. A hidden
/// view writes nothing and leaves the current frame as it was.
void WriteCoordinateSystem(ConversionContext& context, CoordinateFrame& frame, bool hidden, const ViewDescription* view,
                           const FrameLineTarget& target);

/// PPRINT/CView, PPRINT/ONXY=, DEFCV/ and REMARK/VIEWNAME: lines; the two
/// angles are the azimuth and elevation of the frame's R2 row in degrees.
void WriteViewLines(const ViewDescription& view, const CoordinateFrame& frame, int vectorPrecision,
                    const FrameLineTarget& target);
