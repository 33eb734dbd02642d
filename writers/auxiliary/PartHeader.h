#pragma once
// Statements that name and annotate the program without moving the tool:
// PARTNO/, SET/THICK, and the EVENT/ markers.

#include <cstdint>
#include <string>
#include <string_view>

#include "apt/AptStreamOut.h"
#include "context/ConversionSettings.h"

/// PARTNO/ with the part text, or with the number as an unsigned 32-bit value
/// when there is no text (-1 prints 4294967295). A text statement.
void WritePartNumber(quorlan::IAptStreamOut& out, const std::string& text, std::int32_t number);

/// SET/THICK,first, second, third at `precision`. The first value comes from
/// a float64 field, the other two are float32, so they print with their
/// single-precision noise at high precisions.
void WriteThickness(quorlan::IAptStreamOut& out, int precision, float second, float third, double first);

/// EVENT/<name>, only with -EVENT.
void WriteEvent(quorlan::IAptStreamOut& out, const ConversionSettings& settings, std::string_view name);
