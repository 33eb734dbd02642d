#pragma once
// Spline toolpaths: each curve record becomes one statement at once, in
// record order. Nothing is kept between records and nothing checks that the
// knots and control points match the header's counts.

#include <string_view>

#include "apt/AptStreamOut.h"
#include "context/ConversionSettings.h"
#include "writers/auxiliary/AuxiliaryRecords.h"

/// NCURV/ or NMXCRV/ (the `word`): the two counts, the two values at
/// `precision`, and ",RTNL" for a rational curve.
void WriteCurveHeader(quorlan::IAptStreamOut& out, int precision, std::string_view word,
                      const CurveHeaderRecord& record);

/// KNOT/<value>.
void WriteKnot(quorlan::IAptStreamOut& out, int precision, double knotValue);

/// CTRLPT/ with the five point values.
void WriteControlPoint(quorlan::IAptStreamOut& out, int precision, const ControlPointRecord& record);

/// CTRLMX/ with the five point values at the decimal precision, then the
/// three axis values in general notation with the vector precision as the
/// number of significant digits (1e-005 for 0.00001).
void WriteControlPointAxis(quorlan::IAptStreamOut& out, const ConversionSettings& settings,
                           const ControlPointRecord& record);
