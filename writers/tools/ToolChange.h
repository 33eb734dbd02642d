#pragma once
// The statements that bring a tool into use: LOADTL/ for a spindle tool,
// TURRET/ for a turret tool, and the next-tool preselection SELCTL/.

#include <cstdint>

#include "apt/AptStreamOut.h"

namespace quorlan::writers {

/// The fields LOADTL/ and TURRET/ print, from either form of tool change.
struct ToolLoad {
  std::int32_t toolNumber = 0;
  std::int32_t offsetNumber = 0;
  std::int32_t turretPosition = 0;
  double length = 0.0;
  double secondLength = 0.0;
};

/// "LOADTL/n,LENGTH,l,OSETNO,o".
void WriteLoadTool(apt::IAptStreamOut& out, int precision, const ToolLoad& tool);
/// "TURRET/n,o,l,l2," and the position keyword (REAR for unknown positions).
void WriteTurret(apt::IAptStreamOut& out, int precision, const ToolLoad& tool);
/// "SELCTL/n", the tool number of the next change to another tool (0 when none).
void WriteNextToolSelect(apt::IAptStreamOut& out, std::int32_t nextToolNumber);

}  // namespace quorlan::writers
