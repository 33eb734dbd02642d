/*
 * Composes a statement in a fixed buffer and moves to a string once something might not fit.
 * Reserve makes that switch by copying the text so far and answering null; from then on appends go
 * to the string and View reads it. There is no way back for the same object.
 */
#include "writers/motion/MotionText.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "apt/NumberFormat.h"

namespace motiontext {
namespace {

// Up to this many decimals the digits are written in place; beyond it, and
// for values that are not finite, the general formatter is used.
constexpr int kFastDecimalsMax = 40;
// A finite double has at most 309 digits before the point; with sign, point and 40 decimals that
// is 351 characters, so to_chars cannot run out of room.
constexpr std::size_t kFixedTextMax = 311 + 1 + kFastDecimalsMax + 1;

}  // namespace

char* StatementText::Reserve(std::size_t n) {
  if (!overflowed_ && size_ + n <= kCapacity) return text_ + size_;
  if (!overflowed_) {
    overflow_.assign(text_, size_);
    overflowed_ = true;
  }
  return nullptr;
}

std::string_view StatementText::View() const {
  return overflowed_ ? std::string_view(overflow_) : std::string_view(text_, size_);
}

StatementText& StatementText::operator<<(std::string_view text) {
  if (char* at = Reserve(text.size())) {
    std::memcpy(at, text.data(), text.size());
    size_ += text.size();
  } else {
    overflow_.append(text);
  }
  return *this;
}

void StatementText::Number(double value, int precision) {
  // Without decimals there is no point to stop the trimming below, and 100 would shrink to 1.
  if (precision < 1 || precision > kFastDecimalsMax || !std::isfinite(value)) {
    *this << quorlan::FormatTrimmed(value, precision);
    return;
  }
  char* begin = Reserve(kFixedTextMax);
  char digits[kFixedTextMax];
  if (begin == nullptr) begin = digits;
  char* end = std::to_chars(begin, begin + kFixedTextMax, value, std::chars_format::fixed, precision).ptr;
  while (end > begin && end[-1] == '0') --end;
  // 12.500 ends as 12.5, and 3.000 loses its point as well and ends as 3.
  if (end > begin && end[-1] == '.') --end;
  const auto length = static_cast<std::size_t>(end - begin);
  if (begin == digits)
    overflow_.append(digits, length);
  else
    size_ += length;
}

void StatementText::Comma() {
  if (!overflowed_ && size_ < kCapacity)
    text_[size_++] = ',';
  else
    *this << ",";
}

void StatementText::Triple(const Vector3f& v, int precision) {
  Number(v.x, precision);
  Comma();
  Number(v.y, precision);
  Comma();
  Number(v.z, precision);
}

void StatementText::WriteTo(quorlan::AptStreamOut& out) const {
  out.Append(View());
  out.EndStatement(false);
}

}  // namespace motiontext
