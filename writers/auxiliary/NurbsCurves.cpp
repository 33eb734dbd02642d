/*
 * Formats spline data as APT statements, one per call. Each writer builds its whole line in a
 * Statement and sends it once. Both control point forms share the code for the five leading
 * values, and the multi-axis form adds the axis after them.
 */
#include "writers/auxiliary/NurbsCurves.h"

#include "apt/GeneralNotation.h"
#include "apt/Statement.h"

namespace {

// Puts commas only between the values, so the caller supplies the keyword before them and any
// separator after them.
void AppendPointValues(quorlan::Statement& s, const ControlPoint& point) {
  for (std::size_t i = 0; i < point.values.size(); ++i) {
    if (i > 0) s << ',';
    s << quorlan::TrimmedDouble{point.values[i]};
  }
}

}  // namespace

void WriteCurveHeader(quorlan::IAptStreamOut& out, int precision, std::string_view word, const CurveHeader& header) {
  quorlan::Statement s(precision);
  // No separator is added after the word, so it must bring its own slash.
  s << word << header.count1 << ',' << header.count2 << ',' << quorlan::TrimmedDouble{header.value1} << ','
    << quorlan::TrimmedDouble{header.value2};
  if (header.rational) s << ",RTNL";
  out.Write(s);
}

void WriteKnot(quorlan::IAptStreamOut& out, int precision, double knotValue) {
  quorlan::Statement s(precision);
  s << "KNOT/" << quorlan::TrimmedDouble{knotValue};
  out.Write(s);
}

// The point's axis is ignored here, even when it is set.
void WriteControlPoint(quorlan::IAptStreamOut& out, int precision, const ControlPoint& point) {
  quorlan::Statement s(precision);
  s << "CTRLPT/";
  AppendPointValues(s, point);
  out.Write(s);
}

void WriteControlPointAxis(quorlan::IAptStreamOut& out, const ConversionSettings& settings, const ControlPoint& point) {
  quorlan::Statement s(settings.precision);
  s << "CTRLMX/";
  AppendPointValues(s, point);
  // The axis is inserted as a plain double, not trimmed: the vector
  // precision counts significant digits here.
  for (double value : point.axis) {
    // The comma comes before each axis value because the point values already stand in the line.
    s << ',';
    std::string text;
    quorlan::AppendGeneral(text, value, settings.vectorPrecision);
    s << text;
  }
  out.Write(s);
}
