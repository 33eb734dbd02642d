/*
 * Writes short machine-control statements, each call sending exactly one statement to the stream
 * for a valid command. Fixed words go out as literals, while those with a number are first built
 * in a Statement without a real-number precision, because their values are integers. Nothing is
 * remembered between calls, so pairing start with end, or out with in, is up to the caller.
 */
#include "writers/auxiliary/ControlStatements.h"

#include "apt/Statement.h"

void WriteDelay(quorlan::IAptStreamOut& out, std::uint16_t value) {
  quorlan::Statement s(quorlan::kWithoutReals);
  s << "DELAY/" << value;
  out.Write(s);
}

void WriteDelayRevolutions(quorlan::IAptStreamOut& out, std::uint16_t value) {
  quorlan::Statement s(quorlan::kWithoutReals);
  s << "DELAY/" << value << ",REV";
  out.Write(s);
}

void WriteRowStart(quorlan::IAptStreamOut& out) { out.Write("ROW/START"); }
void WriteRowEnd(quorlan::IAptStreamOut& out) { out.Write("ROW/END"); }

void WriteWireCommand(quorlan::IAptStreamOut& out, WireCommand command) {
  // There is no default case: a new enumerator needs its own case here, or it writes nothing.
  switch (command) {
    case WireCommand::Thread: return out.Write("WIRE/THREAD");
    case WireCommand::Cut: return out.Write("WIRE/CUT");
    case WireCommand::Drill: return out.Write("WIRE/DRILL");
    case WireCommand::Sub: return out.Write("WIRE/SUB");
  }
}

void WriteWireFlood(quorlan::IAptStreamOut& out, std::int32_t level) {
  quorlan::Statement s(quorlan::kWithoutReals);
  s << "WIRE/FLOOD," << level;
  out.Write(s);
}

void WriteStop(quorlan::IAptStreamOut& out) { out.Write("STOP"); }
void WriteOptionalStop(quorlan::IAptStreamOut& out) { out.Write("OPSTOP"); }

void WritePartChangeOut(quorlan::IAptStreamOut& out) { out.Write("PARTCH/OUT"); }
void WritePartChangeIn(quorlan::IAptStreamOut& out) { out.Write("PARTCH/IN"); }
