#pragma once
// Infinities and NaNs are written by the project itself, never by the C
// library: the runtimes differ ("nan" for a negative NaN on Windows, "-nan"
// with glibc), and the APT bytes must be the same on every system.

#include <cmath>
#include <cstring>

namespace quorlan::apt {

/// Writes "inf", "-inf", "nan" or "-nan" (a NaN with its sign bit set) at
/// `out` (room for 4 characters) and answers the end; null for a finite value.
inline char* PutNonFinite(char* out, double value) {
  if (std::isfinite(value)) return nullptr;
  const char* text = std::isnan(value) ? "nan" : "inf";
  if (std::signbit(value)) *out++ = '-';
  std::memcpy(out, text, 3);
  return out + 3;
}

}  // namespace quorlan::apt
