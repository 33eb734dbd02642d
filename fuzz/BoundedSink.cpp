#include "fuzz/BoundedSink.h"

#include <algorithm>

namespace quorlan::fuzz {

std::string BoundedSinkBuffer::tail() const {
  // The ring holds byte i of the output at tail_[i % kTailBytes].
  const std::size_t count = std::min(total_, kTailBytes);
  std::string text;
  text.reserve(count);
  for (std::size_t i = total_ - count; i < total_; ++i) text.push_back(tail_[i % kTailBytes]);
  return text;
}

BoundedSinkBuffer::int_type BoundedSinkBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  xsputn(&byte, 1);
  return c;
}

std::streamsize BoundedSinkBuffer::xsputn(const char* s, std::streamsize n) {
  const auto count = static_cast<std::size_t>(n);
  if (head_.size() < headCap_) head_.append(s, std::min(count, headCap_ - head_.size()));
  // Only the last kTailBytes of this block can survive in the ring.
  const std::size_t skip = count > kTailBytes ? count - kTailBytes : 0;
  for (std::size_t i = skip; i < count; ++i) tail_[(total_ + i) % kTailBytes] = s[i];
  total_ += count;
  return n;
}

}  // namespace quorlan::fuzz
