#include "writers/tools/ToolChange.h"

#include "apt/Statement.h"

namespace quorlan::writers {

void WriteLoadTool(apt::IAptStreamOut& out, int precision, const ToolLoad& tool) {
  apt::Statement line(precision);
  line << "LOADTL/" << tool.toolNumber << ",LENGTH," << apt::TrimmedDouble{tool.length} << ",OSETNO,"
       << tool.offsetNumber;
  out.Write(line);
}

void WriteTurret(apt::IAptStreamOut& out, int precision, const ToolLoad& tool) {
  static const char* const kPositions[] = {",REAR", ",FRONT", ",SADDLE", ",MAIN", ",RAIL"};
  const std::int32_t p = tool.turretPosition;
  apt::Statement line(precision);
  line << "TURRET/" << tool.toolNumber << ',' << tool.offsetNumber << ',' << apt::TrimmedDouble{tool.length} << ','
       << apt::TrimmedDouble{tool.secondLength} << kPositions[p >= 1 && p <= 4 ? p : 0];
  out.Write(line);
}

void WriteNextToolSelect(apt::IAptStreamOut& out, std::int32_t nextToolNumber) {
  apt::Statement line(apt::kWithoutReals);
  line << "SELCTL/" << nextToolNumber;
  out.Write(line);
}

}  // namespace quorlan::writers
