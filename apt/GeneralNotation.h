#pragma once
// Reals in the general notation of a default-formatted stream, for the few
// values that are inserted as plain doubles rather than trimmed fixed text.

#include <string>

namespace quorlan::apt {

/// Appends `value` with `significantDigits` significant digits as printf's
/// "%.*g" does (trailing zeros dropped, an exponent for very small or large
/// values; a negative count means 6). The exponent has at least three digits
/// (1e-005, 1.5e+100), as the output has always carried them, whatever the C
/// library writes.
void AppendGeneral(std::string& out, double value, int significantDigits);

}  // namespace quorlan::apt
