#pragma once
// Everything the user chooses for a conversion. Built with these defaults,
// changed only during start-up (remembered values, command line, dialog) and
// read-only while a conversion runs.

#include <cstdint>
#include <string>

namespace quorlan::context {

struct ConversionSettings {
  std::string inputPath;
  std::string outputPath;
  double feedAngleLimit = 360.0;
  double rapidAngleLimit = 360.0;
  bool worldCoordinates = false;  // -W, -M
  bool reverseLcs = false;        // -M
  bool toolAxisVectors = false;   // -5
  bool quadrantMotion = false;    // -X
  bool rowStartEnd = false;       // -B
  bool rapidFormat = false;       // -N
  bool warnOverwrite = false;     // -C
  bool feedAfterRapid = false;    // -FAR
  bool nextToolSelect = false;    // -P
  bool showDialog = false;        // -D
  bool operationInfo = false;     // -OP
  bool toolInfo = false;          // -TOOLINFO
  bool cviewInfo = false;         // -CVIEW
  bool eventData = false;         // -EVENT
  bool debugData = false;         // -DEBUG
  bool turningCycleData = false;  // -TC
  std::int32_t precision = 6;
  std::int32_t vectorPrecision = 10;
  std::int32_t columnWidth = 120;  // a remembered value below 32 gives 120 too
  bool toolNumberFormat = false;   // -TOOLNO
  bool stockDefinition = false;    // -STOCKDEF

  /// Tool information is written with -TOOLINFO, and always in the TOOLNO/ form.
  bool WritesToolInformation() const { return toolInfo || toolNumberFormat; }
};

}  // namespace quorlan::context
