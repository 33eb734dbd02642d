#pragma once
// Hole-making cycles: the CYCLE/ statement with the cycle kind and its
// parameters, and CYCLE/OFF.

#include <cstdint>
#include <optional>
#include <string_view>

#include "apt/AptStreamOut.h"
#include "context/ConversionContext.h"

namespace quorlan::writers {

/// The fields of either cycle-parameter record; pullBack only in the extended form.
struct CycleParameters {
  std::uint16_t cycleCode = 0;
  float dwell = 0;
  float feed = 0;
  float increment = 0;
  float orientAngle = 0;
  float retract = 0;
  float rapidTo = 0;
  std::optional<std::uint16_t> pullBack;
};

/// One CYCLE/ statement; a code without a keyword in its form writes an
/// empty line instead.
/// @throw context::InvalidValueError "Invalid units" / "Invalid feed rate mode"
void WriteCycle(apt::IAptStreamOut& out, const context::ConversionContext& context, const CycleParameters& parameters,
                float feedTo);

/// "CYCLE/OFF".
void WriteCycleOff(apt::IAptStreamOut& out);

/// The statement a cycle code starts ("CYCLE/DRILL"), in the short or the
/// extended parameter form; empty when the code has none.
std::string_view CycleKeyword(std::uint16_t cycleCode, bool extended);

}  // namespace quorlan::writers
