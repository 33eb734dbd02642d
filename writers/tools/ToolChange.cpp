/*
 * Writes the LOADTL/, TURRET/ and SELCTL/ statements, one line per call; the first two draw on the
 * same ToolLoad but place its offset and length in opposite order.
 */
#include "writers/tools/ToolChange.h"

#include "apt/Statement.h"

void WriteLoadTool(quorlan::IAptStreamOut& out, int precision, const ToolLoad& tool) {
  quorlan::Statement line(precision);
  line << "LOADTL/" << tool.toolNumber << ",LENGTH," << quorlan::TrimmedDouble{tool.length} << ",OSETNO,"
       << tool.offsetNumber;
  out.Write(line);
}

void WriteTurret(quorlan::IAptStreamOut& out, int precision, const ToolLoad& tool) {
  // Each keyword carries its own leading comma, so the statement adds none before it.
  static const char* const kPositions[] = {",REAR", ",FRONT", ",SADDLE", ",MAIN", ",RAIL"};
  const std::int32_t p = tool.turretPosition;
  quorlan::Statement line(precision);
  line << "TURRET/" << tool.toolNumber << ',' << tool.offsetNumber << ',' << quorlan::TrimmedDouble{tool.length} << ','
       << quorlan::TrimmedDouble{tool.secondLength} << kPositions[p >= 1 && p <= 4 ? p : 0];
  out.Write(line);
}

void WriteNextToolSelect(quorlan::IAptStreamOut& out, std::int32_t nextToolNumber) {
  quorlan::Statement line(quorlan::kWithoutReals);
  line << "SELCTL/" << nextToolNumber;
  out.Write(line);
}
