#pragma once
// The geometry of multi-axis moves, without output: how many steps a turn of
// the tool axis takes, positions between two tool positions, and the axis a
// rotary line gives a point.

#include <cstdint>

#include "context/GeometryTypes.h"
#include "context/ModalState.h"

namespace quorlan::writers {

/// ceil(angle between the axes / limit); parallel or zero axes give 0, a
/// limit of 0 or less gives 1 or less, a count no int32 holds INT32_MIN.
std::int32_t StepCount(const Vector3f& from, const Vector3f& to, double limitDegrees);

/// The unit axis from the rotary line to `point`.
Vector3f RotaryAxisAt(const context::SharedModalState& state, const Vector3f& point);

/// The position at parameter t between `from` and `to` (axis and surface normalised).
context::ToolPosition Interpolate(const context::SharedModalState& state, const context::ToolPosition& from,
                                  const context::ToolPosition& to, double t);

/// `v` scaled to unit length (left as it is when too short).
Vector3f Normalized(Vector3f v);

}  // namespace quorlan::writers
