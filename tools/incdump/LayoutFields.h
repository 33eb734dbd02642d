#pragma once
// The fields of each record type's layout in offset order, for writing a
// payload value by value in the generic typed form whatever its length.

#include <cstdint>
#include <span>

#include "inc/Field.h"

namespace quorlan::incdump {

/// The layout's fields by offset, points and vectors split into their
/// components; empty for types without a layout. Fields
/// that overlap an earlier one (a byte of a flags word named on its own)
/// are left out.
std::span<const inc::AnyField> LayoutFields(std::uint8_t type);

}  // namespace quorlan::incdump
