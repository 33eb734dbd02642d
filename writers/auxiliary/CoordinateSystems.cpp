/*
 * Writes a frame as a continued MCS/ statement, and a construction view as four lines carrying its
 * number, name and viewing angles. The lines of the MCS/ block must stay together and in order,
 * since each but the last ends in a "$" that joins it to the next.
 */
#include "writers/auxiliary/CoordinateSystems.h"

#include <cmath>

#include "apt/Statement.h"
#include "writers/motion/Geometry.h"

namespace quorlan::writers {

namespace {

void WriteRow(apt::IAptStreamOut& out, const Vector3& row, int vectorPrecision) {
  apt::Statement s(vectorPrecision);
  s << apt::TrimmedDouble{row.x} << ',' << apt::TrimmedDouble{row.y} << ',' << apt::TrimmedDouble{row.z} << ",$";
  out.Write(s);
}

}  // namespace

void WriteCoordinateSystem(apt::IAptStreamOut& out, int precision, int vectorPrecision,
                           const context::CoordinateFrame& frame) {
  out.Write("MCS/$");
  WriteRow(out, frame.R0, vectorPrecision);
  WriteRow(out, frame.R1, vectorPrecision);
  WriteRow(out, frame.R2, vectorPrecision);
  apt::Statement s(precision);
  s << apt::TrimmedDouble{frame.T.x} << ',' << apt::TrimmedDouble{frame.T.y} << ',' << apt::TrimmedDouble{frame.T.z};
  out.Write(s);
}

void WriteViewLines(apt::IAptStreamOut& out, const ViewDescription& view, const context::CoordinateFrame& frame,
                    int vectorPrecision) {
  // Only the direction of R2 matters, not its length, and atan2 also accepts zeros: R2 = (0, 0, 1)
  // gives azimuth 0 and elevation 90, R2 = (1, 0, 0) gives 0 and 0.
  const Vector3& z = frame.R2;
  const double azimuth = std::atan2(z.y, z.x) * kDegreesPerRadian;
  const double elevation = std::atan2(z.z, std::sqrt(z.x * z.x + z.y * z.y)) * kDegreesPerRadian;
  apt::Statement s(vectorPrecision);
  s << "PPRINT/CView " << view.number << ", " << view.name;
  out.WriteText(s);
  s.clear();
  s << "PPRINT/ONXY=" << apt::TrimmedDouble{azimuth} << ", FROMXY=" << apt::TrimmedDouble{elevation};
  out.Write(s);
  s.clear();
  s << "DEFCV/" << view.number << ",ONXY," << apt::TrimmedDouble{azimuth} << ",FROMXY,"
    << apt::TrimmedDouble{elevation};
  out.Write(s);
  s.clear();
  s << "REMARK/VIEWNAME:" << view.name;
  out.WriteText(s);
}

}  // namespace quorlan::writers
