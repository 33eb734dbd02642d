#include "writers/tools/ToolChange.h"

#include "apt/Statement.h"

namespace quorlan::writers {

void WriteLoadTool(apt::IAptStreamOut& out, int precision, const ToolChange& change) {
  apt::Statement line(precision);
  line << "LOADTL/" << change.toolNumber << ",LENGTH," << apt::TrimmedDouble{change.length} << ",OSETNO,"
       << change.offsetNumber;
  out.Write(line);
}

void WriteTurret(apt::IAptStreamOut& out, int precision, const ToolChange& change) {
  static const char* const kPositions[] = {",REAR", ",FRONT", ",SADDLE", ",MAIN", ",RAIL"};
  const std::int32_t p = change.turretPosition;
  apt::Statement line(precision);
  line << "TURRET/" << change.toolNumber << ',' << change.offsetNumber << ',' << apt::TrimmedDouble{change.length}
       << ',' << apt::TrimmedDouble{change.secondLength} << kPositions[p >= 1 && p <= 4 ? p : 0];
  out.Write(line);
}

void WriteNextToolSelect(apt::IAptStreamOut& out, std::int32_t nextToolNumber) {
  apt::Statement line(apt::kWithoutReals);
  line << "SELCTL/" << nextToolNumber;
  out.Write(line);
}

}  // namespace quorlan::writers
