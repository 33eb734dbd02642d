#include "apt/OutputBlock.h"

#include <algorithm>
#include <bit>

#include "apt/FixedDecimal.h"
#include "apt/FixedDecimalWriter.h"
#include "base/Expects.h"

namespace quorlan::apt {
namespace {

// Each item starts with a header word: its kind and the length of what
// follows. A line item holds the text's length and the count of reals, the
// text, then the reals.
using Header = std::uint32_t;
constexpr Header kLineItem = Header{1} << 31;
constexpr std::size_t kItemBytesMax = kLineItem - 1;

static_assert(sizeof(Statement::DeferredNumber) == 16, "stored field by field, without padding");

struct LineHead {
  std::uint32_t textBytes;
  std::uint32_t numberCount;
};

constexpr std::string_view kLineEnd = "\r\n";

template <typename T>
T Load(const char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <typename T>
char* Store(char* at, const T& value) {
  std::memcpy(at, &value, sizeof value);
  return at + sizeof value;
}

/// Copies `count` bytes; the buffers hold ByteBuffer::kSlackBytes past both
/// ends, so the short pieces of a line move in one piece of 16.
char* CopyPiece(char* out, const char* from, std::size_t count) {
  static_assert(ByteBuffer::kSlackBytes >= 16);
  if (count <= 16)
    std::memcpy(out, from, 16);
  else
    std::memcpy(out, from, count);
  return out + count;
}

/// The reals last written at each place of a line, for the lines after it:
/// a toolpath repeats values (a level, a pass, a tool axis that stays), and
/// copying the digits written a line before costs far less than writing them
/// again. Only within one block: the digits are found in its text.
class RepeatedReals {
 public:
  char* Put(char* out, std::uint32_t place, double value, std::int32_t precision) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (place >= kPlaces) return PutFixedDecimal(out, value, precision, TrailingZeros::Drop);
    // Written here inline: this is where nearly every real of the output is written.
    Last& last = last_[place];
    if (last.bits == bits && last.precision == precision && last.text != nullptr) {
      // Through a copy of its own: the earlier digits may lie within reach.
      char digits[kCopyBytes];
      std::memcpy(digits, last.text, kCopyBytes);
      std::memcpy(out, digits, kCopyBytes);
      return out + last.length;
    }
    char* end = fixed_decimal::Write<TrailingZeros::Drop>(out, value, precision);
    const auto length = static_cast<std::size_t>(end - out);
    if (length <= kCopyBytes) last = {bits, precision, out, length};
    return end;
  }

 private:
  static constexpr std::uint32_t kPlaces = 8;
  static constexpr std::size_t kCopyBytes = 32;  // within ByteBuffer::kSlackBytes
  struct Last {
    std::uint64_t bits = 0;
    std::int32_t precision = -1;
    const char* text = nullptr;
    std::size_t length = 0;
  };
  Last last_[kPlaces];
};

char* WriteLine(char* out, const char* item, RepeatedReals& reals) {
  const auto head = Load<LineHead>(item);
  const char* text = item + sizeof(LineHead);
  const char* numbers = text + head.textBytes;
  std::uint32_t at = 0;
  for (std::uint32_t i = 0; i < head.numberCount; ++i) {
    const auto number = Load<Statement::DeferredNumber>(numbers + i * sizeof(Statement::DeferredNumber));
    out = CopyPiece(out, text + at, number.offset - at);
    out = reals.Put(out, i, number.value, number.precision);
    at = number.offset;
  }
  out = CopyPiece(out, text + at, head.textBytes - at);
  std::memcpy(out, kLineEnd.data(), kLineEnd.size());
  return out + kLineEnd.size();
}

// The memory of a block was read by the other core the last time the block
// went round, so each cache line must be taken back from it before it can be
// written again: a round trip between the cores. Asking for the lines a few
// KiB ahead of the writing lets those round trips overlap.
constexpr std::size_t kClaimAheadBytes = 4096;
constexpr std::size_t kCacheLineBytes = 64;

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// PREFETCHW: every x86-64 processor either has it or takes it as a no-op.
inline void ClaimForWriting(const char* at) { asm volatile("prefetchw %0" : : "m"(*at)); }
#else
inline void ClaimForWriting(const char* at) { __builtin_prefetch(at, 1, 3); }
#endif

}  // namespace

void ByteBuffer::Grow(std::size_t atLeast) {
  const std::size_t capacity = std::max({atLeast, 2 * capacity_, std::size_t{4096}});
  auto grown = std::make_unique_for_overwrite<char[]>(capacity + kSlackBytes);
  if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
  data_ = std::move(grown);
  capacity_ = capacity;
}

char* OutputBlock::ExtendBytes(std::size_t count) {
  QUORLAN_EXPECTS(count <= kItemBytesMax);
  textBound_ += count;
  if (bytesItemOpen_) {
    const auto length = Load<Header>(encoded_.data() + openBytesItem_);
    if (kItemBytesMax - length >= count) {
      char* at = encoded_.Extend(count);  // may move the buffer: the header is found again by its place
      Store(encoded_.data() + openBytesItem_, static_cast<Header>(length + count));
      return at;
    }
  }
  openBytesItem_ = encoded_.size();
  bytesItemOpen_ = true;
  Store(encoded_.Extend(sizeof(Header)), static_cast<Header>(count));
  return encoded_.Extend(count);
}

void OutputBlock::DropBytes(std::size_t count) {
  textBound_ -= count;
  encoded_.Shrink(count);
  char* header = encoded_.data() + openBytesItem_;
  Store(header, static_cast<Header>(Load<Header>(header) - count));
}

void OutputBlock::AppendLine(const Statement& statement) {
  const std::string_view text = statement.text();
  const auto numbers = statement.deferredNumbers();
  const std::size_t itemBytes = sizeof(LineHead) + text.size() + numbers.size_bytes();
  char* at = encoded_.Extend(sizeof(Header) + itemBytes);
  if (encoded_.capacity() - encoded_.size() > kClaimAheadBytes + itemBytes) {
    ClaimForWriting(at + kClaimAheadBytes);
    ClaimForWriting(at + kClaimAheadBytes + kCacheLineBytes);
  }
  at = Store(at, static_cast<Header>(kLineItem | itemBytes));
  at = Store(at, LineHead{static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(numbers.size())});
  std::memcpy(at, text.data(), text.size());
  at += text.size();
  // The reals field by field, as the statement stored them just now: a
  // wider copy would have to wait until those stores reach the cache.
  for (const Statement::DeferredNumber& n : numbers) {
    at = Store(at, n.offset);
    at = Store(at, n.precision);
    at = Store(at, n.value);
  }
  bytesItemOpen_ = false;
  holdsLines_ = true;
  textBound_ += statement.lengthBound() + kLineEnd.size();
}

void OutputBlock::Format() {
  if (formatted_) return;
  formatted_ = true;
  const char* item = encoded_.data();
  const char* end = item + encoded_.size();
  if (item == end) return;
  // One item of bytes: they are the file's already.
  if (!holdsLines_ && Load<Header>(item) + sizeof(Header) == encoded_.size()) {
    bytes_ = std::string_view(item + sizeof(Header), encoded_.size() - sizeof(Header));
    return;
  }
  text_.clear();
  char* const start = text_.Extend(textBound_);
  char* out = start;
  RepeatedReals reals;
  while (item < end) {
    const auto header = Load<Header>(item);
    item += sizeof(Header);
    const std::size_t length = header & kItemBytesMax;
    if ((header & kLineItem) != 0) {
      out = WriteLine(out, item, reals);
    } else {
      std::memcpy(out, item, length);
      out += length;
    }
    item += length;
  }
  bytes_ = std::string_view(start, static_cast<std::size_t>(out - start));
}

void OutputBlock::clear() {
  encoded_.clear();
  text_.clear();
  bytes_ = {};
  bytesItemOpen_ = false;
  holdsLines_ = false;
  textBound_ = 0;
  formatted_ = false;
}

}  // namespace quorlan::apt
