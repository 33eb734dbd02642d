#include "writers/motion/QuadrantCrossing.h"

#include <cmath>
#include <stdexcept>

#include "writers/motion/Interpolation.h"
#include "writers/motion/LinearMotion.h"

namespace {

float Component(const Vector3f& v, int k) { return k == 0 ? v.x : v.y; }

}  // namespace

bool CrossesQuadrant(ConversionContext& context, int k, const Vector3f& a, bool checkA, const Vector3f& b, bool checkB,
                     float tolerance) {
  const float ak = Component(a, k);
  const float bk = Component(b, k);
  if (checkA && std::fabs(ak) < tolerance) return false;
  if (checkB && std::fabs(bk) < tolerance) {
    if (std::fabs(ak) > tolerance && std::fabs(Component(b, 1 - k)) > tolerance) context.out.Write("QUAD");
    return false;
  }
  return (ak < 0) != (bk < 0);
}

bool QuadrantCrossing(ConversionContext& context, const ToolPosition& from, bool checkFrom, const ToolPosition& to,
                      bool checkTo, float tolerance, bool withSurface, const ToolRecord* cutter, int moveKind) {
  for (int k = 0; k < 2; ++k) {
    if (!CrossesQuadrant(context, k, from.axis, checkFrom, to.axis, checkTo, tolerance)) continue;
    const double ak = Component(from.axis, k);
    const double t = -ak / (static_cast<double>(Component(to.axis, k)) - ak);
    const ToolPosition m = Interpolate(context.state, from, to, t);
    if (std::fabs(Component(m.axis, k)) > tolerance)
      throw std::runtime_error(k == 0 ? "Quad vector outside of tolerance" : "Quad outside of tolerance");
    context.out.Write("QUAD");
    WriteGoto(context, m.point, &m.axis, withSurface ? &m.surface : nullptr, cutter, moveKind);
    return true;
  }
  return false;
}
