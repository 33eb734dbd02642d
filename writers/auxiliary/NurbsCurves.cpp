#include "writers/auxiliary/NurbsCurves.h"

#include "apt/GeneralNotation.h"
#include "apt/Statement.h"

namespace {

void AppendPointValues(quorlan::Statement& s, const ControlPointRecord& record) {
  for (std::size_t i = 0; i < record.values.size(); ++i) {
    if (i > 0) s << ',';
    s << quorlan::TrimmedDouble{record.values[i]};
  }
}

void End(quorlan::IAptStreamOut& out, const quorlan::Statement& s) {
  out.Append(s.str());
  out.EndStatement(false);
}

}  // namespace

void WriteCurveHeader(quorlan::IAptStreamOut& out, int precision, std::string_view word,
                      const CurveHeaderRecord& record) {
  quorlan::Statement s(precision);
  s << word << record.count1 << ',' << record.count2 << ',' << quorlan::TrimmedDouble{record.value1} << ','
    << quorlan::TrimmedDouble{record.value2};
  if (record.flags & 1u) s << ",RTNL";
  End(out, s);
}

void WriteKnot(quorlan::IAptStreamOut& out, int precision, double knotValue) {
  quorlan::Statement s(precision);
  s << "KNOT/" << quorlan::TrimmedDouble{knotValue};
  End(out, s);
}

void WriteControlPoint(quorlan::IAptStreamOut& out, int precision, const ControlPointRecord& record) {
  quorlan::Statement s(precision);
  s << "CTRLPT/";
  AppendPointValues(s, record);
  End(out, s);
}

void WriteControlPointAxis(quorlan::IAptStreamOut& out, const ConversionSettings& settings,
                           const ControlPointRecord& record) {
  quorlan::Statement s(settings.precision);
  s << "CTRLMX/";
  AppendPointValues(s, record);
  // The axis is inserted as a plain double, not trimmed: the vector
  // precision counts significant digits here.
  for (double value : record.axis) {
    s << ',';
    quorlan::AppendGeneral(s.str(), value, settings.vectorPrecision);
  }
  End(out, s);
}
