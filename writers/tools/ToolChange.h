#pragma once
// Tool changes: LOADTL/ or TURRET/ with the queued texts, the next-tool
// preselection, the tool's texts, spindle, coolant, the feeds that follow and
// SELECT/. A change that repeats the tool in use loads nothing.

#include "driver/ConversionContext.h"
#include "inc/ByteFields.h"
#include "inc/ToolLayouts.h"

/// The fields LOADTL/ and TURRET/ print, from either form.
struct ToolLoad {
  std::int32_t toolNumber = 0;
  std::int32_t offsetNumber = 0;
  std::int32_t turretPosition = 0;
  double length = 0.0;
  double secondLength = 0.0;
};

/// "LOADTL/n,LENGTH,l,OSETNO,o".
void WriteLoadTool(quorlan::AptStreamOut& out, int precision, const ToolLoad& tool);
/// "TURRET/n,o,l,l2," and the position keyword.
void WriteTurret(quorlan::AptStreamOut& out, int precision, const ToolLoad& tool);

/// A ToolChange (full form) or ToolChangeShort (short form), payload already
/// length-checked by the loop.
void HandleToolChange(RunState& run, inc::Bytes payload, bool shortForm);
