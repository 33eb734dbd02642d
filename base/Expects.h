#pragma once
// Preconditions that only a programming error can break, such as reading a
// field past the end of a payload that was framed to its layout's length.
// Checked builds (debug and sanitizer builds define QUORLAN_CHECKED) stop at
// once with the condition's text; other builds let the caller take its safe
// way out, so a missed check never reaches memory it must not touch.

namespace quorlan {
[[noreturn]] void ExpectationFailed(const char* condition, const char* file, int line);
/// The condition as it is, where nothing is checked.
inline constexpr bool Unchecked(bool condition) { return condition; }
}  // namespace quorlan

#if defined(QUORLAN_CHECKED)
#define QUORLAN_EXPECTS(condition) \
  ((condition) ? true : (::quorlan::ExpectationFailed(#condition, __FILE__, __LINE__), false))
#else
#define QUORLAN_EXPECTS(condition) (::quorlan::Unchecked(static_cast<bool>(condition)))
#endif
