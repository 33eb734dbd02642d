#pragma once
// The decoders of the cycle records: hole-cycle parameters and points, the
// threading cycle and the turning-cycle data.

#include <cstdint>
#include <optional>

#include "base/Vector3.h"
#include "inc/ByteFields.h"
#include "inc/ConsumingReads.h"
#include "writers/auxiliary/ThreadCycle.h"
#include "writers/cycles/HoleCycles.h"
#include "writers/cycles/TurningCycle.h"

namespace quorlan::driver {

/// CycleParameters, or with `extended` CycleParametersExtended (which adds
/// the pull-back).
writers::CycleParameters DecodeCycleParameters(inc::Bytes payload, bool extended);

/// A CyclePoint, or a CyclePointAxis with its tool axis.
struct CyclePoint {
  Vector3f point;
  float feedTo = 0;  ///< the depth of the cycle
  std::optional<Vector3f> axis;
};
CyclePoint DecodeCyclePoint(inc::Bytes payload, std::uint8_t type);

/// A ThreadCycle payload and the points read after it.
writers::ThreadCycle DecodeThreadCycle(inc::Bytes payload, const inc::ThreadPoints& points);

/// TurningCycleData.
writers::TurningCycleData DecodeTurningCycleData(inc::Bytes payload);

}  // namespace quorlan::driver
