/*
 * Formats the cutter compensation, spindle, coolant and selection statements, one statement per
 * call. Nothing is remembered between calls, so repeated values are written again and the caller
 * decides when a statement is due.
 */
#include "writers/tools/MachineControl.h"

#include "apt/Statement.h"

namespace quorlan::writers {

namespace {

// The position in this table is the low three bits of the coolant code. Code 11 gives 11 & 7 = 3,
// FLOOD,LOW.
const char* const kCoolantWords[8] = {"OFF", "FLOOD", "MIST", "FLOOD,LOW", "FLOOD,HIGH", "THRU,LOW", "THRU,HIGH", "ON"};

// A speed of zero counts as clockwise.
const char* Direction(std::int64_t speed) { return speed < 0 ? "CCLW" : "CLW"; }

}  // namespace

void WriteCutcom(apt::IAptStreamOut& out, CutcomSide side, std::int32_t compensationRegister) {
  if (side == CutcomSide::Off) {
    out.Write("CUTCOM/OFF");
    return;
  }
  apt::Statement line(apt::kWithoutReals);
  line << (side == CutcomSide::Left ? "CUTCOM/LEFT," : "CUTCOM/RIGHT,") << compensationRegister;
  out.Write(line);
}

// Surface speed counts only under the lathe condition; otherwise the value is printed as RPM. A
// lathe speed of -300 with surfaceSpeed, unitsBit 0 and a given maximum of 2000 yields
// SPINDL/SFM,300,CCLW,MAXRPM,2000.
void WriteToolChangeSpindle(apt::IAptStreamOut& out, const ToolChangeSpindle& spindle, bool lathe) {
  const std::int32_t s = spindle.speed;
  apt::Statement line(apt::kWithoutReals);
  if (lathe && spindle.surfaceSpeed)
    line << "SPINDL/" << (spindle.unitsBit ? "SMM" : "SFM") << ',' << SpindleMagnitude(s) << ',' << Direction(s);
  else
    line << "SPINDL/RPM," << SpindleMagnitude(s) << ',' << Direction(s);
  if (lathe && spindle.maxSpeedGiven) line << ",MAXRPM," << spindle.maxSpeed;
  out.Write(line);
}

void WriteSpindleSpeed(apt::IAptStreamOut& out, std::int32_t speed) {
  apt::Statement line(apt::kWithoutReals);
  line << "SPINDL/RPM," << SpindleMagnitude(speed) << ',' << Direction(speed);
  out.Write(line);
}

// The mask keeps the index within the eight entries for whatever code comes in.
std::string_view CoolantWords(std::int32_t coolantCode) { return kCoolantWords[coolantCode & 7]; }

void WriteCoolant(apt::IAptStreamOut& out, std::int32_t coolantCode) {
  apt::Statement line(apt::kWithoutReals);
  line << "COOLNT/" << CoolantWords(coolantCode);
  out.Write(line);
}

void WriteSelect(apt::IAptStreamOut& out, std::int32_t selectNumber) {
  apt::Statement line(apt::kWithoutReals);
  line << "SELECT/" << selectNumber;
  out.Write(line);
}

}  // namespace quorlan::writers
