#pragma once
// The spindle, coolant and station-selection statements of a tool change,
// and the spindle statement of a SpindleSpeed record.

#include <cstdint>

#include "driver/ConversionContext.h"

/// What the spindle statement of a tool change needs, from either form.
struct ToolChangeSpindle {
  std::int32_t speed = 0;  ///< signed; negative turns counter-clockwise
  bool surfaceSpeed = false;
  std::int32_t unitsBit = 0;  ///< chooses SFM or SMM
  bool maxSpeedGiven = false;
  std::int32_t maxSpeed = 0;
};

/// "SPINDL/..." of a tool change. `lathe` is the lathe condition the caller
/// worked out; the short form passes maxSpeedGiven false. Remembers the speed
/// while repeated spindle statements are suppressed.
void WriteToolChangeSpindle(RunState& run, const ToolChangeSpindle& spindle, bool lathe);

/// "SPINDL/RPM,..." of a SpindleSpeed record, left out when it repeats the
/// remembered speed while suppression is on.
void WriteSpindleSpeedRecord(RunState& run, std::int32_t speed);

/// "COOLNT/..." with the word of the code's low three bits.
void WriteCoolant(quorlan::AptStreamOut& out, std::int32_t coolantCode);

/// "SELECT/n".
void WriteSelect(quorlan::AptStreamOut& out, std::int32_t selectNumber);
