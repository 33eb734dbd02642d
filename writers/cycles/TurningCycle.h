#pragma once
// The data block of a lathe roughing cycle (-TC): CYCLE/TURN or CYCLE/FACE,
// then its SET/ values, and the SHAPE/ brackets around the cycle's contour.

#include <cstdint>

#include "apt/AptStreamOut.h"
#include "context/TurningCycleContext.h"
#include "inc/ByteFields.h"

inline constexpr std::uint32_t kTurningCycleDataBytes = 128;

/// Fourteen statements from a 128-byte TurningCycleData payload.
void WriteTurningCycle(quorlan::AptStreamOut& out, const TurningCycleContext& context, inc::Bytes payload);

/// "SHAPE/START" or "SHAPE/END".
void WriteShapeBracket(quorlan::AptStreamOut& out, bool start);

/// "IPM", "IPR", "MMPM" or "MMPR" from the context's flags.
const char* TurningFeedUnit(const TurningCycleContext& context);
