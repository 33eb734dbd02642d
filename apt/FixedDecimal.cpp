/*
 * Turns the run-time `zeros` choice into one of two compile-time instances of the inline writer.
 */
#include "apt/FixedDecimal.h"

#include "apt/FixedDecimalWriter.h"

namespace quorlan::apt {

char* PutFixedDecimal(char* out, double value, int precision, TrailingZeros zeros) {
  // For 2.5 at 2 decimals, Drop writes "2.5" and Keep "2.50".
  return zeros == TrailingZeros::Drop ? fixed_decimal::Write<TrailingZeros::Drop>(out, value, precision)
                                      : fixed_decimal::Write<TrailingZeros::Keep>(out, value, precision);
}

}  // namespace quorlan::apt
