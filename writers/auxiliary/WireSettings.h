#pragma once
// The wire EDM generator settings: SET/POWER, SET/TAPER, SET/SPARK, SET/WIRE.

#include "apt/AptStreamOut.h"

namespace quorlan::writers {

struct WireSettings {
  float power1 = 0;
  float power2 = 0;
  float taper = 0;
  float spark = 0;
  float wireOn = 0;  ///< above 0.1: the wire is on
};

/// Four statements at `precision`.
void WriteWireSettings(apt::IAptStreamOut& out, int precision, const WireSettings& settings);

}  // namespace quorlan::writers
