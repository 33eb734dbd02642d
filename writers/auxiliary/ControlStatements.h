#pragma once
// The machine-control statements of single records: dwell, row brackets,
// wire EDM commands, part change and program stops. (Spindle, coolant,
// cutter compensation and SELECT/ are in writers/tools/MachineControl.h,
// CYCLE/OFF in writers/cycles/HoleCycles.h.)

#include <cstdint>

#include "apt/AptStreamOut.h"

namespace quorlan::writers {

/// "DELAY/n" (seconds).
void WriteDelay(apt::IAptStreamOut& out, std::uint16_t value);
/// "DELAY/n,REV" (revolutions).
void WriteDelayRevolutions(apt::IAptStreamOut& out, std::uint16_t value);

/// "ROW/START" and "ROW/END" (-B).
void WriteRowStart(apt::IAptStreamOut& out);
void WriteRowEnd(apt::IAptStreamOut& out);

enum class WireCommand { Thread, Cut, Drill, Sub };
/// "WIRE/THREAD", "WIRE/CUT", "WIRE/DRILL", "WIRE/SUB".
void WriteWireCommand(apt::IAptStreamOut& out, WireCommand command);
/// "WIRE/FLOOD,n".
void WriteWireFlood(apt::IAptStreamOut& out, std::int32_t level);

/// "STOP" and "OPSTOP".
void WriteStop(apt::IAptStreamOut& out);
void WriteOptionalStop(apt::IAptStreamOut& out);

/// "PARTCH/OUT" and "PARTCH/IN".
void WritePartChangeOut(apt::IAptStreamOut& out);
void WritePartChangeIn(apt::IAptStreamOut& out);

}  // namespace quorlan::writers
