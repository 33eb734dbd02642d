#pragma once
// The values the options dialog edits, as the dialog holds them: the paths as
// text, the angle limits as reals, each switch as 0 or 1 and the precisions
// and width as unsigned numbers. Filled from the settings before the dialog
// opens and copied back when it closes with OK.

#include <cstdint>
#include <string>

#include "context/ConversionSettings.h"

struct DialogFields {
  std::string inputPath;
  std::string outputPath;
  double feedAngleLimit = 360.0;
  double rapidAngleLimit = 360.0;
  int worldCoordinates = 0;  // -W
  int reverseLcs = 0;        // -M
  int toolAxisVectors = 0;   // -5
  int operationInfo = 0;     // -OP
  int nextToolSelect = 0;    // -P
  int rowStartEnd = 0;       // -B
  int toolInfo = 0;          // -TOOLINFO
  int toolNumberFormat = 0;  // -TOOLNO
  int quadrantMotion = 0;    // -X
  int warnOverwrite = 0;     // -C
  int feedAfterRapid = 0;    // -FAR
  int rapidFormat = 0;       // -N
  int cviewInfo = 0;         // -CVIEW
  int eventData = 0;         // -EVENT
  int debugData = 0;         // -DEBUG
  int turningCycleData = 0;  // -TC
  int stockDefinition = 0;   // -StockDef
  std::uint32_t precision = 6;
  std::uint32_t vectorPrecision = 10;
  std::uint32_t columnWidth = 72;

  static DialogFields FromSettings(const ConversionSettings& settings);
  /// Every switch becomes (its value == 1); -M turns on world coordinates too.
  void ApplyTo(ConversionSettings& settings) const;
};

/// The ranges the dialog accepts.
struct UnsignedRange {
  std::uint32_t min;
  std::uint32_t max;
};
inline constexpr UnsignedRange kPrecisionRange{1, 16};
inline constexpr UnsignedRange kColumnWidthRange{32, 256};
