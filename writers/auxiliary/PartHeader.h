#pragma once

#include <cstdint>
#include <string>

#include "apt/AptStreamOut.h"

/// PARTNO/ with the part text, or with the number as an unsigned 32-bit value
/// when there is no text (-1 prints 4294967295). A text statement.
void WritePartNumber(quorlan::IAptStreamOut& out, const std::string& text, std::int32_t number);
