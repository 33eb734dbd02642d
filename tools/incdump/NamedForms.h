#pragma once
// The named forms of the fixture language, written from record payloads with
// the words the assembler reads (tools/incasm/Forms.h): a record with a
// payload layout as its layout's fields in their form words (inc/Field.h,
// tools/incdump/LayoutLines.cpp), a text record as its quoted text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "inc/ByteFields.h"

namespace quorlan::incdump {

/// The named-form line of one record, or nullopt when its type has no form,
/// its payload has not the layout's length, or a value cannot be written in
/// the form's words (a NaN).
std::optional<std::string> NamedLine(std::uint8_t type, inc::Bytes payload);

/// Whether a line NamedLine answered for `type` gives back its record's bytes
/// by construction: the layout's fields are numbers that cover every byte
/// once, and the form names each of them.
bool NamedLineHoldsEveryByte(std::uint8_t type);

/// The layout line of a record of `type` (a payload of its layout's length).
std::optional<std::string> LayoutLine(std::string_view name, std::uint8_t type, inc::Bytes payload);

}  // namespace quorlan::incdump
