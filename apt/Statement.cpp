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

Statement& Statement::operator<<(std::string_view text) {
  if (!spilled_ && text.size() <= kInlineBytes - size_) {
    std::memcpy(inline_ + size_, text.data(), text.size());
    size_ += text.size();
    return *this;
  }
  if (!spilled_) {
    spill_.assign(inline_, size_);
    spilled_ = true;
  }
  spill_.append(text);
  return *this;
}

void Statement::AppendNumber(double value) {
  QUORLAN_EXPECTS(precision_ != kWithoutReals);
  // The exact path covers every float and the usual doubles and precisions;
  // it writes straight into the statement's buffer when there is room.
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

Statement& Statement::Triple(const Vector3f& v) {
  *this << TrimmedFloat{v.x} << ',' << TrimmedFloat{v.y} << ',' << TrimmedFloat{v.z};
  return *this;
}

void Statement::clear() {
  size_ = 0;
  spilled_ = false;
  spill_.clear();
}

}  // namespace quorlan::apt
