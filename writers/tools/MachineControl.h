#pragma once
// The machine-control statements that go with tools: cutter compensation,
// the spindle, coolant and station-selection statements of a tool change,
// and the spindle statement of a SpindleSpeed record.

#include <cstdint>
#include <string_view>

#include "apt/AptStreamOut.h"

namespace quorlan::writers {

enum class CutcomSide { Off, Left, Right };

/// "CUTCOM/OFF", or "CUTCOM/LEFT,r" / "CUTCOM/RIGHT,r" with the register.
void WriteCutcom(apt::IAptStreamOut& out, CutcomSide side, std::int32_t compensationRegister);

/// What the spindle statement of a tool change needs, from either form.
struct ToolChangeSpindle {
  std::int32_t speed = 0;  ///< signed; negative turns counter-clockwise
  bool surfaceSpeed = false;
  std::int32_t unitsBit = 0;  ///< chooses SFM or SMM
  bool maxSpeedGiven = false;
  std::int32_t maxSpeed = 0;
};

/// "SPINDL/..." of a tool change. `lathe` is the lathe condition the caller
/// worked out; the short form passes maxSpeedGiven false.
void WriteToolChangeSpindle(apt::IAptStreamOut& out, const ToolChangeSpindle& spindle, bool lathe);

/// "SPINDL/RPM,|s|,CLW" or ",CCLW" for a negative speed.
void WriteSpindleSpeed(apt::IAptStreamOut& out, std::int32_t speed);

/// The words COOLNT/ writes for a coolant code ("FLOOD,LOW"); only its low three bits count.
std::string_view CoolantWords(std::int32_t coolantCode);

/// The magnitude a spindle statement prints, in 64 bits so that the most
/// negative speed prints its true magnitude.
inline std::int64_t SpindleMagnitude(std::int64_t speed) { return speed < 0 ? -speed : speed; }

/// "COOLNT/..." with the word of the code's low three bits.
void WriteCoolant(apt::IAptStreamOut& out, std::int32_t coolantCode);

/// "SELECT/n".
void WriteSelect(apt::IAptStreamOut& out, std::int32_t selectNumber);

}  // namespace quorlan::writers
