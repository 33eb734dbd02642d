#include "writers/auxiliary/CoordinateSystems.h"

#include <cmath>

#include "apt/Statement.h"
#include "writers/motion/Geometry.h"

void FrameLineTarget::Line(const std::string& text, bool textStatement) const {
  if (hold && heldText) {
    heldText->append(text);
    heldText->push_back('\n');
    return;
  }
  out.Append(text);
  out.EndStatement(textStatement);
}

namespace {

void WriteRow(const Vector3& row, quorlan::Statement& s, const FrameLineTarget& target) {
  s.clear();
  s << quorlan::TrimmedDouble{row.x} << ',' << quorlan::TrimmedDouble{row.y} << ',' << quorlan::TrimmedDouble{row.z}
    << ",$";
  target.Line(s.str(), false);
}

void WriteMcsBlock(const CoordinateFrame& frame, const ConversionSettings& settings, const FrameLineTarget& target) {
  target.Line("MCS/$", false);
  quorlan::Statement s(settings.vectorPrecision);
  WriteRow(frame.R0, s, target);
  WriteRow(frame.R1, s, target);
  WriteRow(frame.R2, s, target);
  s.clear();
  s.precision(settings.precision);
  s << quorlan::TrimmedDouble{frame.T.x} << ',' << quorlan::TrimmedDouble{frame.T.y} << ','
    << quorlan::TrimmedDouble{frame.T.z};
  target.Line(s.str(), false);
}

}  // namespace

void WriteViewLines(const ViewDescription& view, const CoordinateFrame& frame, int vectorPrecision,
                    const FrameLineTarget& target) {
  const Vector3& z = frame.R2;
  const double azimuth = std::atan2(z.y, z.x) * kDegreesPerRadian;
  const double elevation = std::atan2(z.z, std::sqrt(z.x * z.x + z.y * z.y)) * kDegreesPerRadian;
  quorlan::Statement s(vectorPrecision);
  s << "PPRINT/CView " << view.number << ", " << view.name;
  target.Line(s.str(), true);
  s.clear();
  s << "PPRINT/ONXY=" << quorlan::TrimmedDouble{azimuth} << ", FROMXY=" << quorlan::TrimmedDouble{elevation};
  target.Line(s.str(), false);
  s.clear();
  s << "DEFCV/" << view.number << ",ONXY," << quorlan::TrimmedDouble{azimuth} << ",FROMXY,"
    << quorlan::TrimmedDouble{elevation};
  target.Line(s.str(), false);
  s.clear();
  s << "REMARK/VIEWNAME:" << view.name;
  target.Line(s.str(), true);
}

void WriteCoordinateSystem(ConversionContext& context, CoordinateFrame& frame, bool hidden, const ViewDescription* view,
                           const FrameLineTarget& target) {
  if (hidden) return;
  const ConversionSettings& settings = context.settings;
  if (settings.cviewInfo && view) WriteViewLines(*view, frame, settings.vectorPrecision, target);
  // -W alone writes and keeps the inverse; with -M the frame is written as
  // read and only the kept frame is inverted.
  if (settings.worldCoordinates && !settings.reverseLcs) frame = InvertFrame(frame);
  WriteMcsBlock(frame, settings, target);
  if (settings.worldCoordinates && settings.reverseLcs) frame = InvertFrame(frame);
  context.state.coordinateFrame = frame;
}
