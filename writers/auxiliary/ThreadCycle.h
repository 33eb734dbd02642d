#pragma once
// The lathe threading cycle: one THRDSQ/ statement from the cycle's values
// and the first and last of its points.

#include <cstdint>

#include "apt/AptStreamOut.h"
#include "context/GeometryTypes.h"

namespace quorlan::writers {

/// What THRDSQ/ prints of a threading cycle.
struct ThreadCycle {
  bool leftHand = false;  ///< else right-hand
  bool inward = false;    ///< an inside thread, cut inward; else outside
  float depth = 0;
  float increment1 = 0;
  float increment2 = 0;
  float threadsPerUnit = 0;
  float infeedAngle = 0;
  std::uint16_t repeatCount = 0;
  std::uint16_t startCount = 0;
  float pullBack1 = 0;
  float pullBack2 = 0;
  Vector3f first;  ///< the first point of the cycle
  Vector3f last;   ///< its last point
};

/// THRDSQ/ at `precision`.
void WriteThread(apt::IAptStreamOut& out, int precision, const ThreadCycle& thread);

}  // namespace quorlan::writers
