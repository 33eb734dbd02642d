#pragma once
// What the operation type of the last Operation record means to the rest of
// the conversion.

#include <cstdint>

namespace quorlan::context {

namespace operation {

/// Tool changes under this type are read and ignored.
inline constexpr std::int32_t kIgnoresToolChanges = 0;
/// With turning-cycle data on, these open a turning-cycle context.
inline constexpr std::int32_t kTurning = 1;
inline constexpr std::int32_t kFacing = 2;
/// The largest valid type; the range is tested as unsigned.
inline constexpr std::uint32_t kLastType = 61;

/// Drilling and the other hole cycles: the tool change's SET/ feeds are not
/// written, and OPERTN/ names the coming cycle's kind.
inline bool IsHoleMaking(std::int32_t type) { return type == 8 || type == 15 || type == 20 || type == 25; }

/// Wire EDM operations: OPERTN/ names the coming wire value.
inline bool IsWire(std::int32_t type) { return type == 26 || type == 28 || type == 34 || type == 39; }

/// From the first of these on, operation text is held back until the next
/// milling tool definition.
inline bool HoldsTextBack(std::int32_t type) { return type == 42 || type == 56; }

/// Under these a SpindleSpeed that repeats the last speed writes nothing.
inline bool SuppressesRepeatedSpindle(std::int32_t type) { return type == 54 || type == 55 || type == 56; }

inline bool OpensTurningCycle(std::int32_t type) { return type == kTurning || type == kFacing; }

}  // namespace operation

}  // namespace quorlan::context
