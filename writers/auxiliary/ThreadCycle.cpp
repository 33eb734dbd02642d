/*
 * Builds a single threading statement from a cycle's settings and its two end points. The y
 * coordinates are radii and are doubled for printing. A change of radius between the points
 * selects the taper form; otherwise two diameters describe the thread.
 */
#include "writers/auxiliary/ThreadCycle.h"

#include <cmath>

#include "apt/Statement.h"
#include "writers/motion/Geometry.h"

namespace {

double TaperAngle(const Vector3f& first, const Vector3f& last, bool inward) {
  // Only the size of the x step counts, so cutting direction does not change the angle. Steps of
  // 20 in x and 2 in y give atan(0.1), about 5.71 degrees, or -5.71 for an inside thread.
  const float a = std::fabs(last.x - first.x);
  const float b = last.y - first.y;
  double angle;
  // A step with almost no x length would divide by zero or nearly so, and gets a right angle with
  // the sign of the y step.
  if (std::fabs(a) < 1e-8)
    angle = b >= 0 ? 90.0 : -90.0;
  else
    angle = std::atan(static_cast<double>(b) / static_cast<double>(a)) * kDegreesPerRadian;
  return inward ? -angle : angle;
}

void AppendDiameters(quorlan::Statement& s, const ThreadCycle& thread) {
  const Vector3f& first = thread.first;
  const Vector3f& last = thread.last;
  const float dy = std::fabs(first.y - last.y);
  const double firstDiameter = 2.0 * static_cast<double>(first.y);
  if (dy > 0.0001) {
    s << ",DIAMTR,0," << quorlan::TrimmedDouble{2.0 * static_cast<double>(thread.depth)} << ",TAPER,"
      << quorlan::TrimmedFloat{first.x} << ',' << quorlan::TrimmedDouble{firstDiameter} << ','
      << quorlan::TrimmedDouble{TaperAngle(first, last, thread.inward)};
    return;
  }
  // The second diameter lies deeper in the material: with radius 10 and depth 1, an outside thread
  // prints 20 and 18, an inside one 20 and 22.
  const double edge = thread.inward ? static_cast<double>(first.y) + static_cast<double>(thread.depth)
                                    : static_cast<double>(first.y) - static_cast<double>(thread.depth);
  s << ",DIAMTR," << quorlan::TrimmedDouble{firstDiameter} << ',' << quorlan::TrimmedDouble{2.0 * edge};
}

}  // namespace

void WriteThread(quorlan::IAptStreamOut& out, int precision, const ThreadCycle& thread) {
  quorlan::Statement s(precision);
  s << "THRDSQ/" << (thread.leftHand ? "LEFT" : "RIGHT") << (thread.inward ? ",IN" : ",OUT");
  s << ",START," << quorlan::TrimmedFloat{thread.first.x} << ',' << thread.startCount;
  s << ",LENGTH," << quorlan::TrimmedFloat{std::fabs(thread.last.x - thread.first.x)};
  AppendDiameters(s, thread);
  s << ",INCR," << quorlan::TrimmedFloat{thread.increment1} << ',' << quorlan::TrimmedFloat{thread.increment2};
  s << ",ATANGL," << quorlan::TrimmedFloat{thread.infeedAngle};
  s << ",PULBAC," << quorlan::TrimmedFloat{thread.pullBack1} << ',' << quorlan::TrimmedFloat{thread.pullBack2};
  const double perUnit = thread.threadsPerUnit;
  // Pitch is the reciprocal of the thread count: 20 per unit gives 0.05. Zero, negative or tiny
  // counts print 0 instead of dividing.
  s << ",PITCH," << quorlan::TrimmedDouble{perUnit > 1e-8 ? 1.0 / perUnit : 0.0};
  s << ",REPEAT," << thread.repeatCount;
  out.Write(s);
}
