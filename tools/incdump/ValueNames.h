#pragma once
// The meaning of the numbers in a record that stand for a choice (the units,
// the tool kind, the coolant, the cycle, ...), named as the converter reads
// them, for the dump's comments: "units=1 MM, coolant=1 FLOOD".

#include <cstdint>
#include <string>

#include "inc/ByteFields.h"

namespace quorlan::incdump {

/// The named choices of a payload of its layout's length, or empty.
std::string ValueNames(std::uint8_t type, inc::Bytes payload);

}  // namespace quorlan::incdump
