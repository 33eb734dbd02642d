/*
 * Writes a coordinate frame either as a multi-line MCS/ block or as the four lines that describe a
 * view. The block prints the frame's numbers directly, whereas the view lines reduce its R2 row to
 * two angles.
 */
#include "writers/auxiliary/CoordinateSystems.h"

#include <cmath>

#include "apt/Statement.h"
#include "writers/motion/Geometry.h"

namespace {

void WriteRow(quorlan::IAptStreamOut& out, const Vector3& row, int vectorPrecision) {
  quorlan::Statement s(vectorPrecision);
  s << quorlan::TrimmedDouble{row.x} << ',' << quorlan::TrimmedDouble{row.y} << ',' << quorlan::TrimmedDouble{row.z}
    << ",$";
  out.Write(s);
}

}  // namespace

void WriteCoordinateSystem(quorlan::IAptStreamOut& out, int precision, int vectorPrecision,
                           const CoordinateFrame& frame) {
  out.Write("MCS/$");
  WriteRow(out, frame.R0, vectorPrecision);
  WriteRow(out, frame.R1, vectorPrecision);
  WriteRow(out, frame.R2, vectorPrecision);
  quorlan::Statement s(precision);
  s << quorlan::TrimmedDouble{frame.T.x} << ',' << quorlan::TrimmedDouble{frame.T.y} << ','
    << quorlan::TrimmedDouble{frame.T.z};
  out.Write(s);
}

void WriteViewLines(quorlan::IAptStreamOut& out, const ViewDescription& view, const CoordinateFrame& frame,
                    int vectorPrecision) {
  const Vector3& z = frame.R2;
  // atan2 keeps the quadrant and accepts a zero x. R2 = (0, -1, 0) gives azimuth -90 and elevation
  // 0; R2 = (0, 0, 1) gives azimuth 0 and elevation 90.
  const double azimuth = std::atan2(z.y, z.x) * kDegreesPerRadian;
  const double elevation = std::atan2(z.z, std::sqrt(z.x * z.x + z.y * z.y)) * kDegreesPerRadian;
  quorlan::Statement s(vectorPrecision);
  s << "PPRINT/CView " << view.number << ", " << view.name;
  out.WriteText(s);
  // The same buffer serves all four lines, so it must be emptied after each write or the next line
  // would repeat the previous text.
  s.clear();
  s << "PPRINT/ONXY=" << quorlan::TrimmedDouble{azimuth} << ", FROMXY=" << quorlan::TrimmedDouble{elevation};
  out.Write(s);
  s.clear();
  s << "DEFCV/" << view.number << ",ONXY," << quorlan::TrimmedDouble{azimuth} << ",FROMXY,"
    << quorlan::TrimmedDouble{elevation};
  out.Write(s);
  s.clear();
  s << "REMARK/VIEWNAME:" << view.name;
  out.WriteText(s);
}
