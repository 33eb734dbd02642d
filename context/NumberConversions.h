#pragma once
// Reals to int32 as the machine's truncating conversion answers them: values
// that no int32 holds, NaN included, give INT32_MIN instead of undefined
// behaviour.

#include <cmath>
#include <cstdint>
#include <limits>

namespace quorlan::context {

/// Truncated toward zero.
inline std::int32_t TruncatedToInt32(double value) {
  const double truncated = std::trunc(value);
  if (!(truncated >= -2147483648.0 && truncated < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(truncated);
}

/// floor(value + 0.5), the rounding the wire operation value gets.
inline std::int32_t RoundedToInt32(double value) { return TruncatedToInt32(std::floor(value + 0.5)); }

}  // namespace quorlan::context
