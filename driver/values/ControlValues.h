#pragma once
// The decoders of the machine-control and wire EDM records.

#include <cstdint>

#include "inc/ByteFields.h"
#include "writers/auxiliary/WireSettings.h"

namespace quorlan::driver {

/// WireSettings: what its statements print, and the compensation value
/// truncated to the register that later CUTCOM/ statements carry.
struct WireSettingsRecord {
  writers::WireSettings settings;
  std::int32_t compensationRegister = 0;
};
WireSettingsRecord DecodeWireSettings(inc::Bytes payload);

/// WireFlood: the flood level.
std::int32_t DecodeWireFlood(inc::Bytes payload);

/// Delay: unit 0 seconds, 1 revolutions, anything else no statement.
struct Delay {
  std::uint16_t value = 0;
  std::uint16_t unit = 0;
};
Delay DecodeDelay(inc::Bytes payload);

}  // namespace quorlan::driver
