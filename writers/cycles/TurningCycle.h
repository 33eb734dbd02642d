#pragma once
// The data block of a lathe roughing cycle (-TC): CYCLE/TURN or CYCLE/FACE,
// then its SET/ values, and the SHAPE/ brackets around the cycle's contour.

#include "apt/AptStreamOut.h"
#include "context/TurningCycleContext.h"
#include "inc/ByteFields.h"

/// Fourteen statements from a TurningCycleData payload (inc::TurningCycleDataLayout).
void WriteTurningCycle(quorlan::IAptStreamOut& out, const TurningCycleContext& context, inc::Bytes payload);

/// "SHAPE/START" and "SHAPE/END".
void WriteShapeStart(quorlan::IAptStreamOut& out);
void WriteShapeEnd(quorlan::IAptStreamOut& out);

/// "IPM", "IPR", "MMPM" or "MMPR" from the context's flags.
const char* TurningFeedUnit(const TurningCycleContext& context);
