#include "writers/auxiliary/ThreadCycle.h"

#include <cmath>

#include "apt/Statement.h"
#include "inc/MotionRecords.h"
#include "writers/motion/Geometry.h"

namespace {

using Thread = inc::ThreadCycleLayout;

double TaperAngle(const Vector3f& first, const Vector3f& last, bool inward) {
  const float a = std::fabs(last.x - first.x);
  const float b = last.y - first.y;
  double angle;
  if (std::fabs(a) < 1e-8)
    angle = b >= 0 ? 90.0 : -90.0;
  else
    angle = std::atan(static_cast<double>(b) / static_cast<double>(a)) * kDegreesPerRadian;
  return inward ? -angle : angle;
}

void AppendDiameters(quorlan::Statement& s, inc::Bytes payload, const Vector3f& first, const Vector3f& last) {
  const bool inward = (Thread::threadFlags(payload) & 2) != 0;
  const float depth = Thread::threadDepth(payload);
  const float dy = std::fabs(first.y - last.y);
  const double firstDiameter = 2.0 * static_cast<double>(first.y);
  if (dy > 0.0001) {
    s << ",DIAMTR,0," << quorlan::TrimmedDouble{2.0 * static_cast<double>(depth)} << ",TAPER,"
      << quorlan::TrimmedFloat{first.x} << ',' << quorlan::TrimmedDouble{firstDiameter} << ','
      << quorlan::TrimmedDouble{TaperAngle(first, last, inward)};
    return;
  }
  const double edge = inward ? static_cast<double>(first.y) + static_cast<double>(depth)
                             : static_cast<double>(first.y) - static_cast<double>(depth);
  s << ",DIAMTR," << quorlan::TrimmedDouble{firstDiameter} << ',' << quorlan::TrimmedDouble{2.0 * edge};
}

}  // namespace

void WriteThread(quorlan::IAptStreamOut& out, int precision, inc::Bytes payload, const Vector3f& first,
                 const Vector3f& last) {
  const std::uint16_t flags = Thread::threadFlags(payload);
  const bool bit0 = (flags & 1) != 0;
  const bool bit1 = (flags & 2) != 0;
  quorlan::Statement s(precision);
  s << "THRDSQ/" << (bit0 != bit1 ? "LEFT" : "RIGHT") << (bit1 ? ",IN" : ",OUT");
  s << ",START," << quorlan::TrimmedFloat{first.x} << ',' << Thread::startCount(payload);
  s << ",LENGTH," << quorlan::TrimmedFloat{std::fabs(last.x - first.x)};
  AppendDiameters(s, payload, first, last);
  s << ",INCR," << quorlan::TrimmedFloat{Thread::increment1(payload)} << ','
    << quorlan::TrimmedFloat{Thread::increment2(payload)};
  s << ",ATANGL," << quorlan::TrimmedFloat{Thread::infeedAngle(payload)};
  s << ",PULBAC," << quorlan::TrimmedFloat{Thread::pullBack1(payload)} << ','
    << quorlan::TrimmedFloat{Thread::pullBack2(payload)};
  const double perUnit = Thread::threadsPerUnit(payload);
  s << ",PITCH," << quorlan::TrimmedDouble{perUnit > 1e-8 ? 1.0 / perUnit : 0.0};
  s << ",REPEAT," << Thread::repeatCount(payload);
  out.Write(s);
}
