#include "apt/Statement.h"

#include <cstring>

#include "apt/FixedDecimal.h"
#include "base/Expects.h"

namespace quorlan::apt {
namespace {

// Up to this many decimals a number that does not take the exact path is
// composed on the stack; beyond it, in a string.
constexpr int kInPlaceDecimalsMax = 40;

bool HoldsLineEndByte(std::string_view text) {
  bool found = false;
  for (const char c : text) found |= (c == '\n') | (c == '\r');
  return found;
}

}  // namespace

void Statement::AppendText(std::string_view text) {
  writtenValid_ = false;
  if (!spilled_ && text.size() <= kInlineBytes - size_) {
    std::memcpy(inline_ + size_, text.data(), text.size());
    size_ += text.size();
    return;
  }
  if (!spilled_) {
    spill_.assign(inline_, size_);
    spilled_ = true;
  }
  spill_.append(text);
}

Statement& Statement::operator<<(std::string_view text) {
  lineEndBytes_ |= HoldsLineEndByte(text);
  AppendText(text);
  return *this;
}

Statement& Statement::operator<<(char c) {
  lineEndBytes_ |= (c == '\n') | (c == '\r');
  if (!spilled_ && size_ < kInlineBytes) {
    writtenValid_ = false;
    inline_[size_++] = c;
    return *this;
  }
  AppendText(std::string_view(&c, 1));
  return *this;
}

void Statement::AppendNumber(double value) {
  QUORLAN_EXPECTS(precision_ != kWithoutReals);
  const std::size_t offset = text().size();
  if (FixedDecimalCovers(value, precision_) && numberCount_ < kDeferredNumbersMax && offset <= UINT32_MAX) {
    writtenValid_ = false;
    numbers_[numberCount_++] = {static_cast<std::uint32_t>(offset), precision_, value};
    numberBound_ += static_cast<std::size_t>(FixedDecimalLengthBound(value, precision_));
    return;
  }
  AppendNow(value);
}

void Statement::AppendNow(double value) {
  // The exact path covers every float and the usual doubles and precisions;
  // it writes straight into the statement's buffer when there is room.
  if (!spilled_ && kInlineBytes - size_ >= static_cast<std::size_t>(kFixedDecimalLengthMax)) {
    if (char* end = PutFixedDecimal(inline_ + size_, value, precision_, TrailingZeros::Drop)) {
      writtenValid_ = false;
      size_ = static_cast<std::size_t>(end - inline_);
      return;
    }
  }
  if (precision_ > kInPlaceDecimalsMax) {
    AppendText(FormatTrimmed(value, precision_));
    return;
  }
  char digits[MaxTrimmedLength(kInPlaceDecimalsMax)];
  const char* end = PutTrimmed(digits, value, precision_);
  AppendText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

Statement& Statement::Triple(const Vector3f& v) {
  *this << TrimmedFloat{v.x} << ',' << TrimmedFloat{v.y} << ',' << TrimmedFloat{v.z};
  return *this;
}

std::string_view Statement::view() const {
  if (numberCount_ == 0) return text();
  if (!writtenValid_) {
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
    writtenValid_ = true;
  }
  return written_;
}

void Statement::clear() {
  size_ = 0;
  spilled_ = false;
  spill_.clear();
  lineEndBytes_ = false;
  numberCount_ = 0;
  numberBound_ = 0;
  writtenValid_ = false;
}

}  // namespace quorlan::apt
