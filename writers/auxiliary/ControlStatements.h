#pragma once
// The machine-control statements of single records: dwell, row brackets,
// wire EDM commands, part change and program stops. (Spindle, coolant,
// cutter compensation and SELECT/ are in writers/tools/MachineControl.h,
// CYCLE/OFF in writers/cycles/HoleCycles.h.)

#include <cstdint>

#include "apt/AptStreamOut.h"

/// "DELAY/n" (seconds).
void WriteDelay(quorlan::IAptStreamOut& out, std::uint16_t value);
/// "DELAY/n,REV" (revolutions).
void WriteDelayRevolutions(quorlan::IAptStreamOut& out, std::uint16_t value);

/// "ROW/START" and "ROW/END" (-B).
void WriteRowStart(quorlan::IAptStreamOut& out);
void WriteRowEnd(quorlan::IAptStreamOut& out);

enum class WireCommand { Thread, Cut, Drill, Sub };
/// "WIRE/THREAD", "WIRE/CUT", "WIRE/DRILL", "WIRE/SUB".
void WriteWireCommand(quorlan::IAptStreamOut& out, WireCommand command);
/// "WIRE/FLOOD,n".
void WriteWireFlood(quorlan::IAptStreamOut& out, std::int32_t level);

/// "STOP" and "OPSTOP".
void WriteStop(quorlan::IAptStreamOut& out);
void WriteOptionalStop(quorlan::IAptStreamOut& out);

/// "PARTCH/OUT" and "PARTCH/IN".
void WritePartChangeOut(quorlan::IAptStreamOut& out);
void WritePartChangeIn(quorlan::IAptStreamOut& out);
