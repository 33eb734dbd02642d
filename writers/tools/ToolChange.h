#pragma once
// The statements that bring a tool into use: LOADTL/ for a spindle tool,
// TURRET/ for a turret tool, and the next-tool preselection SELCTL/.

#include <cstdint>

#include "apt/AptStreamOut.h"

namespace quorlan::writers {

/// A tool change as its statements and the dispatch loop read it, from
/// either form (a ToolChangeShort widens the change before it).
struct ToolChange {
  std::int32_t unitsCode = 0;  ///< bit 0: millimetres
  std::int32_t toolNumber = 0;
  std::int32_t compensationRegister = 0;
  std::int32_t offsetNumber = 0;
  std::int32_t selectNumber = 0;
  std::int32_t turretPosition = 0;
  std::int32_t spindleSpeed = 0;  ///< signed; negative turns counter-clockwise
  std::int32_t surfaceSpeed = 0;
  std::int32_t perRevolution = 0;
  std::int32_t coolantCode = 0;
  bool turretMounted = false;  ///< a milling or drilling tool that goes on a turret
  bool maxSpeedGiven = false;
  std::int32_t flip = 0;
  std::int32_t maxSpindleSpeed = 0;
  double secondLength = 0.0;
  double length = 0.0;
};

/// "LOADTL/n,LENGTH,l,OSETNO,o".
void WriteLoadTool(apt::IAptStreamOut& out, int precision, const ToolChange& change);
/// "TURRET/n,o,l,l2," and the position keyword (REAR for unknown positions).
void WriteTurret(apt::IAptStreamOut& out, int precision, const ToolChange& change);
/// "SELCTL/n", the tool number of the next change to another tool (0 when none).
void WriteNextToolSelect(apt::IAptStreamOut& out, std::int32_t nextToolNumber);

}  // namespace quorlan::writers
