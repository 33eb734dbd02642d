#pragma once
// The data block of a lathe roughing cycle (-TC): CYCLE/TURN or CYCLE/FACE,
// then its SET/ values, and the SHAPE/ brackets around the cycle's contour.

#include <cstdint>

#include "apt/AptStreamOut.h"
#include "context/TurningCycleContext.h"

namespace quorlan::writers {

/// The parameters of a lathe roughing cycle.
struct TurningCycleData {
  double depth1 = 0;
  double depth2 = 0;
  double turnFeed = 0;
  double retractPlane = 0;
  double rapidPlane = 0;
  double safeClearance = 0;
  double stock1 = 0;
  double stock2 = 0;
  double cutAngle = 0;
  double retractAngle = 0;
  double leadInAngle = 0;
  double leadInLength = 0;
  double leadOutAngle = 0;
  double leadOutLength = 0;
  double turnPlungeFeed = 0;
  std::int32_t finishPasses = 0;
  std::uint32_t springPasses = 0;
};

/// Fourteen statements.
void WriteTurningCycle(apt::IAptStreamOut& out, const context::TurningCycleContext& context,
                       const TurningCycleData& data);

/// "SHAPE/START" and "SHAPE/END".
void WriteShapeStart(apt::IAptStreamOut& out);
void WriteShapeEnd(apt::IAptStreamOut& out);

/// "IPM", "IPR", "MMPM" or "MMPR" from the context's flags.
const char* TurningFeedUnit(const context::TurningCycleContext& context);

}  // namespace quorlan::writers
