#pragma once
// The machine state that every statement writer may see, carried from record
// to record beside the settings. The dispatch loop's own part is in
// driver/LoopState.h.

#include <cstdint>

#include "context/GeometryTypes.h"
#include "context/MotionModes.h"

namespace quorlan::context {

struct SharedModalState {
  MultaxState multaxState = MultaxState::NotWritten;
  std::int32_t units = 0;         // 0 inch, 1 millimetre
  std::int32_t feedRateMode = 0;  // 0 per minute, 1 per revolution
  RapidMode rapidMode = RapidMode::NotWritten;
  float cuttingFeed = 2.0f;
  float plungeFeed = 1.0f;
  double highFeed = 0.0;
  float currentFeed = -1.0f;
  Vector3f defaultToolAxis{0, 0, 1};
  CoordinateFrame coordinateFrame;
  Vector3f rotaryAxisPoint{0, 0, 0};
  Vector3f rotaryAxisDirection{0, 0, 1};
  bool axisFromRotaryLine = false;  // tool axes come from the rotary line
  std::int32_t operationType = 0;
};

}  // namespace quorlan::context
