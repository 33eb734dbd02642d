/*
 * Reads coordinate-system statements into three axes and an origin, or gives nothing when too few
 * numbers lead the statement. FrameOfMsys also squares and scales its axes, while the other two
 * take them as written.
 */
#include "tools/preview/model/Frame.h"

namespace quorlan::preview {
namespace {

// Callers check LeadingNumbers() first, as this reads s[at] to s[at + 2] unchecked.
Vector3 Numbers(const AptStatement& s, std::size_t at) { return {s[at].number, s[at + 1].number, s[at + 2].number}; }

}  // namespace

std::optional<context::CoordinateFrame> FrameOfMcs(const AptStatement& s) {
  if (s.LeadingNumbers() < 12) return std::nullopt;
  return context::CoordinateFrame{Numbers(s, 0), Numbers(s, 3), Numbers(s, 6), Numbers(s, 9)};
}

std::optional<context::CoordinateFrame> FrameOfCsys(const AptStatement& s) {
  // Any leading word gives the default frame; an empty result means the numbers could not be read.
  if (s.size() >= 1 && !s[0].isNumber) return context::CoordinateFrame{};
  if (s.LeadingNumbers() < 12) return std::nullopt;
  const auto a = [&](int row, int column) { return s[static_cast<std::size_t>(row * 4 + column)].number; };
  return context::CoordinateFrame{{a(0, 0), a(1, 0), a(2, 0)},
                                  {a(0, 1), a(1, 1), a(2, 1)},
                                  {a(0, 2), a(1, 2), a(2, 2)},
                                  {a(0, 3), a(1, 3), a(2, 3)}};
}

std::optional<context::CoordinateFrame> FrameOfMsys(const AptStatement& s) {
  const std::size_t numbers = s.LeadingNumbers();
  if (numbers < 3) return std::nullopt;
  if (numbers < 9) return context::CoordinateFrame{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, Numbers(s, 0)};
  Vector3 x = Numbers(s, 3);
  Vector3 y = Numbers(s, 6);
  const double lx = Length(x);
  // Negated so that NaN is refused along with a near-zero length.
  if (!(lx > 1e-12)) return std::nullopt;
  x = x * (1 / lx);
  // X (1,0,0) and Y (1,2,0) give Y (0,2,0).
  y = y - x * Dot(x, y);  // square to X, as a system's axes are
  const double ly = Length(y);
  if (!(ly > 1e-12)) return std::nullopt;
  y = y * (1 / ly);
  return context::CoordinateFrame{x, y, Cross(x, y), Numbers(s, 0)};
}

}  // namespace quorlan::preview
