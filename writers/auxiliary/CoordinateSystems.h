#pragma once
// Machine coordinate systems: the MCS/ block of a frame, and the lines that
// describe a construction view (-CVIEW).

#include <string>

#include "apt/AptStreamOut.h"
#include "context/GeometryTypes.h"

namespace quorlan::writers {

struct ViewDescription {
  int number = 0;
  std::string name;
};

/// "MCS/$", the three rows at the vector precision, the origin at the precision.
void WriteCoordinateSystem(apt::IAptStreamOut& out, int precision, int vectorPrecision,
                           const context::CoordinateFrame& frame);

/// PPRINT/CView, PPRINT/ONXY=, DEFCV/ and REMARK/VIEWNAME: lines; the two
/// angles are the azimuth and elevation of the frame's R2 row in degrees.
void WriteViewLines(apt::IAptStreamOut& out, const ViewDescription& view, const context::CoordinateFrame& frame,
                    int vectorPrecision);

}  // namespace quorlan::writers
