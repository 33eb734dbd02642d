#pragma once
// Field offsets of the tool records and the widening of their short forms
// into the full layouts the dispatch loop keeps (current tool definition,
// last tool change).

#include <array>
#include <cstddef>
#include <cstdint>

#include "inc/ByteFields.h"

namespace inc {

using FullToolLayout = std::array<std::uint8_t, 196>;

/// Full milling definition (ToolDefinition, SimpleToolDefinition).
namespace mill {
inline constexpr std::size_t toolKind = 0, libraryNumber = 4, description = 8, descriptionBytes = 40, material = 48,
                             controlPoint = 56, fluteCount = 60, cornerRadius = 76, radius = 84, clearRadius = 100,
                             tipAngle = 116, taperAngle = 124, height = 132;
}

/// MillToolShort and LatheToolShort share the flags word at 16.
namespace shorttool {
inline constexpr std::size_t toolFlags = 16, libraryNumber = 17;
inline std::int32_t ControlPoint(std::uint16_t flags) { return flags & 1; }
inline std::int32_t Material(std::uint16_t flags) { return (flags >> 1) & 7; }
inline std::int32_t ToolKind(std::uint16_t flags) { return (flags >> 4) & 15; }
}  // namespace shorttool

/// Full lathe definition (LatheToolDefinition, 176 bytes).
namespace lathe {
inline constexpr std::size_t payloadBytes = 176;
inline constexpr std::size_t toolKind = 0, libraryNumber = 4, description = 8, material = 48, formCode = 52,
                             controlPoint = 56, orientation = 60, tipRadius = 80, width = 88, rearValue = 96,
                             frontValue = 104, clearance = 112;
}  // namespace lathe

/// Full tool change (ToolChange, 196 bytes).
namespace change {
inline constexpr std::size_t unitsCode = 44, partNumber = 48, toolNumber = 60, compensationRegister = 64,
                             offsetNumber = 68, selectNumber = 72, turretPosition = 76, spindleSpeed = 80,
                             surfaceSpeed = 84, perRevolution = 88, coolantCode = 92, toolChangeFlags = 100, flip = 104,
                             maxSpindleSpeed = 108, secondLength = 112, length = 120;
}

/// ToolChangeShort (36 bytes).
namespace shortchange {
inline constexpr std::size_t partNumber = 0, toolNumber = 6, compensationRegister = 8, offsetNumber = 10,
                             turretPosition = 12, spindleSpeed = 14, coolantCode = 16, secondLength = 20, length = 24,
                             flagsWord = 32, selectNumber = 34;
}

/// Writes the fields a MillToolShort carries into `tool`; the others keep
/// the values of the tool defined before.
void WidenMillToolShort(Bytes record, FullToolLayout& tool);
/// The same for a LatheToolShort.
void WidenLatheToolShort(Bytes record, FullToolLayout& tool);
/// Writes the fields a ToolChangeShort carries into `change`; the flags,
/// flip, maximum speed and unread bytes keep the previous change's values.
void WidenToolChangeShort(Bytes record, FullToolLayout& change);

}  // namespace inc
