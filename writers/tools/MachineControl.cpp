#include "writers/tools/MachineControl.h"

#include "apt/Statement.h"

namespace {

const char* const kCoolantWords[8] = {"OFF", "FLOOD", "MIST", "FLOOD,LOW", "FLOOD,HIGH", "THRU,LOW", "THRU,HIGH", "ON"};

// Magnitudes are taken in 64 bits so that the most negative speed prints its
// true magnitude instead of overflowing.
std::int64_t Magnitude(std::int64_t speed) { return speed < 0 ? -speed : speed; }
const char* Direction(std::int64_t speed) { return speed < 0 ? "CCLW" : "CLW"; }

}  // namespace

void WriteToolChangeSpindle(RunState& run, const ToolChangeSpindle& spindle, bool lathe) {
  const std::int32_t s = spindle.speed;
  quorlan::Statement line;
  if (lathe && spindle.surfaceSpeed)
    line << "SPINDL/" << (spindle.unitsBit ? "SMM" : "SFM") << ',' << Magnitude(s) << ',' << Direction(s);
  else
    line << "SPINDL/RPM," << Magnitude(s) << ',' << Direction(s);
  if (lathe && spindle.maxSpeedGiven) line << ",MAXRPM," << spindle.maxSpeed;
  if (run.loop.suppressRepeatedSpindle) run.loop.lastSpindleSpeed = static_cast<std::int16_t>(s);
  run.out().Write(line.str());
}

void WriteSpindleSpeedRecord(RunState& run, std::int32_t speed) {
  if (run.loop.suppressRepeatedSpindle) {
    if (Magnitude(speed) == Magnitude(run.loop.lastSpindleSpeed)) return;
    run.loop.lastSpindleSpeed = static_cast<std::int16_t>(speed);
  }
  quorlan::Statement line;
  line << "SPINDL/RPM," << Magnitude(speed) << ',' << Direction(speed);
  run.out().Write(line.str());
}

void WriteCoolant(quorlan::AptStreamOut& out, std::int32_t coolantCode) {
  out.Write(std::string("COOLNT/") + kCoolantWords[coolantCode & 7]);
}

void WriteSelect(quorlan::AptStreamOut& out, std::int32_t selectNumber) {
  quorlan::Statement line;
  line << "SELECT/" << selectNumber;
  out.Write(line.str());
}
