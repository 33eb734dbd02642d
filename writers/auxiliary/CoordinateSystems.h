#pragma once
// Machine coordinate systems: every CoordinateSystem and every visible
// ConstructionView becomes an MCS/ block and the frame that world-coordinate
// output (-W) uses from then on. With -CVIEW a view is described first.

#include <string>

#include "apt/AptStreamOut.h"
#include "context/ConversionContext.h"
#include "context/GeometryTypes.h"

struct ViewDescription {
  int number = 0;
  std::string name;
};

/// Writes the MCS/ block and makes `frame` the current frame. `frame` is
/// changed in place: with -W it is inverted, before writing without -M, after
/// writing with -M.
void WriteCoordinateSystem(quorlan::IAptStreamOut& out, ConversionContext& context, CoordinateFrame& frame);
/// The same for a view: with -CVIEW the view lines come first.
void WriteCoordinateSystem(quorlan::IAptStreamOut& out, ConversionContext& context, CoordinateFrame& frame,
                           const ViewDescription& view);

/// PPRINT/CView, PPRINT/ONXY=, DEFCV/ and REMARK/VIEWNAME: lines; the two
/// angles are the azimuth and elevation of the frame's R2 row in degrees.
void WriteViewLines(quorlan::IAptStreamOut& out, const ViewDescription& view, const CoordinateFrame& frame,
                    int vectorPrecision);
