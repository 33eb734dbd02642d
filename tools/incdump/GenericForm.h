#pragma once
// The generic typed form of a record: "record <type> [length=N] <value>...",
// each value typed by its layout field where the payload holds the whole
// field, the other bytes in hexadecimal. It writes every payload, whatever
// its length.

#include <cstdint>
#include <optional>
#include <string>

#include "inc/ByteFields.h"

namespace quorlan::incdump {

/// The record's type word: its name where the name gives back this code,
/// else the code.
std::string TypeWord(std::uint8_t type);

/// `lengthWords` is written as length= when the length byte is not the
/// payload's own (a record whose payload the converter does not read).
std::string GenericStatement(std::uint8_t type, inc::Bytes payload, std::optional<std::uint8_t> lengthWords);

}  // namespace quorlan::incdump
