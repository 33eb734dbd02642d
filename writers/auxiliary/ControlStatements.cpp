/*
 * Turns single machine-control records into APT statements, one per call, with nothing kept
 * between calls. Commands without a value go out as literal text; those with a number are built in
 * a Statement first. Pairs such as row start and end are separate calls, so matching them is up to
 * the caller.
 */
#include "writers/auxiliary/ControlStatements.h"

#include "apt/Statement.h"

namespace quorlan::writers {

void WriteDelay(apt::IAptStreamOut& out, std::uint16_t value) {
  apt::Statement s(apt::kWithoutReals);
  s << "DELAY/" << value;
  out.Write(s);
}

void WriteDelayRevolutions(apt::IAptStreamOut& out, std::uint16_t value) {
  apt::Statement s(apt::kWithoutReals);
  s << "DELAY/" << value << ",REV";
  out.Write(s);
}

void WriteRowStart(apt::IAptStreamOut& out) { out.Write("ROW/START"); }
void WriteRowEnd(apt::IAptStreamOut& out) { out.Write("ROW/END"); }

void WriteWireCommand(apt::IAptStreamOut& out, WireCommand command) {
  // There is no default case: a value outside the four enumerators writes nothing.
  switch (command) {
    case WireCommand::Thread: return out.Write("WIRE/THREAD");
    case WireCommand::Cut: return out.Write("WIRE/CUT");
    case WireCommand::Drill: return out.Write("WIRE/DRILL");
    case WireCommand::Sub: return out.Write("WIRE/SUB");
  }
}

void WriteWireFlood(apt::IAptStreamOut& out, std::int32_t level) {
  apt::Statement s(apt::kWithoutReals);
  s << "WIRE/FLOOD," << level;
  out.Write(s);
}

void WriteStop(apt::IAptStreamOut& out) { out.Write("STOP"); }
void WriteOptionalStop(apt::IAptStreamOut& out) { out.Write("OPSTOP"); }

void WritePartChangeOut(apt::IAptStreamOut& out) { out.Write("PARTCH/OUT"); }
void WritePartChangeIn(apt::IAptStreamOut& out) { out.Write("PARTCH/IN"); }

}  // namespace quorlan::writers
