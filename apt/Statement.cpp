#include "apt/Statement.h"

#include <cstring>

#include "apt/FixedDecimal.h"
#include "base/Expects.h"

namespace quorlan::apt {
namespace {

// Up to this many decimals a number that does not take the exact path is
// composed on the stack; beyond it, in a string.
constexpr int kInPlaceDecimalsMax = 40;

}  // namespace

void Statement::Spill(std::string_view text) {
  if (!spilled_) {
    spill_.assign(inline_, size_);
    spilled_ = true;
  }
  spill_.append(text);
  size_ = spill_.size();
}

void Statement::AppendNow(double value) {
  // The exact path covers every float and the usual doubles and precisions;
  // it writes straight into the statement's buffer when there is room.
  QUORLAN_EXPECTS(precision_ != kWithoutReals);
  if (!spilled_ && kInlineBytes - size_ >= static_cast<std::size_t>(kFixedDecimalLengthMax)) {
    if (char* end = PutFixedDecimal(inline_ + size_, value, precision_, TrailingZeros::Drop)) {
      size_ = static_cast<std::size_t>(end - inline_);
      return;
    }
  }
  if (precision_ > kInPlaceDecimalsMax) {
    *this << FormatTrimmed(value, precision_);
    return;
  }
  char digits[MaxTrimmedLength(kInPlaceDecimalsMax)];
  const char* end = PutTrimmed(digits, value, precision_);
  *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
}

std::string_view Statement::view() const {
  if (numberCount_ == 0) return text();
  const std::string_view plain = text();
  written_.clear();
  std::size_t at = 0;
  for (const DeferredNumber& n : deferredNumbers()) {
    written_.append(plain.substr(at, n.offset - at));
    char digits[kFixedDecimalLengthMax];
    const char* end = PutFixedDecimal(digits, n.value, n.precision, TrailingZeros::Drop);
    written_.append(static_cast<const char*>(digits), end);
    at = n.offset;
  }
  written_.append(plain.substr(at));
  return written_;
}

void Statement::clear() {
  size_ = 0;
  spilled_ = false;
  spill_.clear();
  lineEndBytes_ = false;
  numberCount_ = 0;
  numberBound_ = 0;
}

}  // namespace quorlan::apt
