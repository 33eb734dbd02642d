#pragma once
// The wire EDM generator settings: SET/POWER, SET/TAPER, SET/SPARK, SET/WIRE.

#include <cstdint>

#include "driver/ConversionContext.h"
#include "inc/ByteFields.h"

/// Four statements from a 40-byte WireSettings payload, at `precision`.
void WriteWireSettings(ConversionContext& context, inc::Bytes payload);

/// The compensation value at offset 20, truncated toward zero. A value that
/// no int32 holds (or NaN) gives INT32_MIN, as the machine's truncating
/// conversion answers.
std::int32_t WireCompensationRegister(inc::Bytes payload);
