/*
 * Builds a single THRDSQ/ statement from a threading cycle, taking x of the two end points as the
 * position along the thread and y as a radius, which is doubled for printing. The middle part is
 * either a pair of diameters or a taper, chosen by how far y changes. The statement goes out only
 * once it is complete.
 */
#include "writers/auxiliary/ThreadCycle.h"

#include <cmath>

#include "apt/Statement.h"
#include "writers/motion/Geometry.h"

namespace quorlan::writers {

namespace {

// The x distance is absolute, so only the change in y and the inward flag set the sign. With 10 in
// x and 1 in y the angle is about 5.71 degrees, or -5.71 when inward.
double TaperAngle(const Vector3f& first, const Vector3f& last, bool inward) {
  const float a = std::fabs(last.x - first.x);
  const float b = last.y - first.y;
  double angle;
  // Equal x values would divide by zero below.
  if (std::fabs(a) < 1e-8)
    angle = b >= 0 ? 90.0 : -90.0;
  else
    angle = std::atan(static_cast<double>(b) / static_cast<double>(a)) * kDegreesPerRadian;
  return inward ? -angle : angle;
}

void AppendDiameters(apt::Statement& s, const ThreadCycle& thread) {
  const Vector3f& first = thread.first;
  const Vector3f& last = thread.last;
  const float dy = std::fabs(first.y - last.y);
  const double firstDiameter = 2.0 * static_cast<double>(first.y);
  if (dy > 0.0001) {
    s << ",DIAMTR,0," << apt::TrimmedDouble{2.0 * static_cast<double>(thread.depth)} << ",TAPER,"
      << apt::TrimmedFloat{first.x} << ',' << apt::TrimmedDouble{firstDiameter} << ','
      << apt::TrimmedDouble{TaperAngle(first, last, thread.inward)};
    return;
  }
  // Depth grows the radius of an inside thread and shrinks that of an outside one: radius 10 and
  // depth 1 print 20,22 or 20,18.
  const double edge = thread.inward ? static_cast<double>(first.y) + static_cast<double>(thread.depth)
                                    : static_cast<double>(first.y) - static_cast<double>(thread.depth);
  s << ",DIAMTR," << apt::TrimmedDouble{firstDiameter} << ',' << apt::TrimmedDouble{2.0 * edge};
}

}  // namespace

void WriteThread(apt::IAptStreamOut& out, int precision, const ThreadCycle& thread) {
  apt::Statement s(precision);
  s << "THRDSQ/" << (thread.leftHand ? "LEFT" : "RIGHT") << (thread.inward ? ",IN" : ",OUT");
  s << ",START," << apt::TrimmedFloat{thread.first.x} << ',' << thread.startCount;
  s << ",LENGTH," << apt::TrimmedFloat{std::fabs(thread.last.x - thread.first.x)};
  AppendDiameters(s, thread);
  s << ",INCR," << apt::TrimmedFloat{thread.increment1} << ',' << apt::TrimmedFloat{thread.increment2};
  s << ",ATANGL," << apt::TrimmedFloat{thread.infeedAngle};
  s << ",PULBAC," << apt::TrimmedFloat{thread.pullBack1} << ',' << apt::TrimmedFloat{thread.pullBack2};
  const double perUnit = thread.threadsPerUnit;
  // 20 threads per unit give a pitch of 0.05; zero, tiny or negative counts print 0 instead of
  // dividing.
  s << ",PITCH," << apt::TrimmedDouble{perUnit > 1e-8 ? 1.0 / perUnit : 0.0};
  s << ",REPEAT," << thread.repeatCount;
  out.Write(s);
}

}  // namespace quorlan::writers
