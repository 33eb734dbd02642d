/*
 * Writes spline records as single statements, each call independent of the others. Point values
 * and the header's reals go out trimmed at the decimal precision, while the axis of a multi-axis
 * point takes another path through general notation.
 */
#include "writers/auxiliary/NurbsCurves.h"

#include "apt/GeneralNotation.h"
#include "apt/Statement.h"

namespace quorlan::writers {

namespace {

void AppendPointValues(apt::Statement& s, const ControlPoint& point) {
  for (std::size_t i = 0; i < point.values.size(); ++i) {
    if (i > 0) s << ',';
    s << apt::TrimmedDouble{point.values[i]};
  }
}

}  // namespace

void WriteCurveHeader(apt::IAptStreamOut& out, int precision, std::string_view word, const CurveHeader& header) {
  apt::Statement s(precision);
  // Nothing is put between word and count1, so word must bring its own slash, as in "NCURV/".
  s << word << header.count1 << ',' << header.count2 << ',' << apt::TrimmedDouble{header.value1} << ','
    << apt::TrimmedDouble{header.value2};
  if (header.rational) s << ",RTNL";
  out.Write(s);
}

void WriteKnot(apt::IAptStreamOut& out, int precision, double knotValue) {
  apt::Statement s(precision);
  s << "KNOT/" << apt::TrimmedDouble{knotValue};
  out.Write(s);
}

void WriteControlPoint(apt::IAptStreamOut& out, int precision, const ControlPoint& point) {
  apt::Statement s(precision);
  s << "CTRLPT/";
  AppendPointValues(s, point);
  out.Write(s);
}

void WriteControlPointAxis(apt::IAptStreamOut& out, const context::ConversionSettings& settings,
                           const ControlPoint& point) {
  apt::Statement s(settings.precision);
  s << "CTRLMX/";
  AppendPointValues(s, point);
  // The axis is inserted as a plain double, not trimmed: the vector
  // precision counts significant digits here.
  for (double value : point.axis) {
    // The five point values come first, so every axis value needs a comma before it, giving eight
    // values in all.
    s << ',';
    std::string text;
    apt::AppendGeneral(text, value, settings.vectorPrecision);
    s << text;
  }
  out.Write(s);
}

}  // namespace quorlan::writers
