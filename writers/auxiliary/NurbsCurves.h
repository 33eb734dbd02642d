#pragma once
// Spline toolpaths: each curve record becomes one statement at once, in
// record order. Nothing is kept between records and nothing checks that the
// knots and control points match the header's counts.

#include <array>
#include <cstdint>
#include <string_view>

#include "apt/AptStreamOut.h"
#include "context/ConversionSettings.h"

namespace quorlan::writers {

/// CurveHeader and MultiAxisCurveHeader.
struct CurveHeader {
  std::uint16_t count1 = 0;
  std::uint16_t count2 = 0;
  double value1 = 0;
  double value2 = 0;
  bool rational = false;
};

/// CurveControlPoint and CurveControlPointAxis; the axis stays zero for the
/// plain control point.
struct ControlPoint {
  std::array<double, 5> values{};
  std::array<double, 3> axis{};
};

/// NCURV/ or NMXCRV/ (the `word`): the two counts, the two values at
/// `precision`, and ",RTNL" for a rational curve.
void WriteCurveHeader(apt::IAptStreamOut& out, int precision, std::string_view word, const CurveHeader& header);

/// KNOT/<value>.
void WriteKnot(apt::IAptStreamOut& out, int precision, double knotValue);

/// CTRLPT/ with the five point values.
void WriteControlPoint(apt::IAptStreamOut& out, int precision, const ControlPoint& point);

/// CTRLMX/ with the five point values at the decimal precision, then the
/// three axis values in general notation with the vector precision as the
/// number of significant digits (1e-005 for 0.00001).
void WriteControlPointAxis(apt::IAptStreamOut& out, const context::ConversionSettings& settings,
                           const ControlPoint& point);

}  // namespace quorlan::writers
