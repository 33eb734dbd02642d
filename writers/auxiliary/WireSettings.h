#pragma once
// The wire EDM generator settings: SET/POWER, SET/TAPER, SET/SPARK, SET/WIRE.

#include "apt/AptStreamOut.h"
#include "inc/ByteFields.h"

/// Four statements from a WireSettings payload (inc::WireSettingsLayout), at `precision`.
void WriteWireSettings(quorlan::IAptStreamOut& out, int precision, inc::Bytes payload);
