#pragma once
// A record's payload copied out of the reader's window. It belongs to whoever
// holds it, so no later read (which may refill the window in place) can
// change it. A span of it lives as long as the payload; a temporary payload
// gives no span at all, so a dangling one does not compile.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "inc/ByteFields.h"

namespace quorlan::inc {

/// The longest payload a length byte can declare.
inline constexpr std::size_t kPayloadBytesMax = 510;

class Payload {
 public:
  // Not defaulted: a defaulted constructor would clear all 510 bytes on
  // value-initialisation, for every record, although only the first size_
  // are ever read.
  Payload() noexcept {}
  /// The first kPayloadBytesMax bytes of `bytes` at most.
  explicit Payload(Bytes bytes) { Assign(bytes); }
  Payload(const Payload& other) { Assign(other.span()); }
  Payload& operator=(const Payload& other) {
    if (this != &other) Assign(other.span());
    return *this;
  }

  std::size_t size() const { return size_; }
  std::uint8_t operator[](std::size_t i) const { return QUORLAN_EXPECTS(i < size_) ? bytes_[i] : 0; }
  bool empty() const { return size_ == 0; }

  Bytes span() const& { return Bytes(bytes_.data(), size_); }
  Bytes::iterator begin() const& { return span().begin(); }
  Bytes::iterator end() const& { return span().end(); }
  Bytes span() const&& = delete;
  operator Bytes() const& { return span(); }
  operator Bytes() const&& = delete;

 private:
  // Only the first size_ bytes are ever read or copied, so the rest need
  // not be cleared for every record. The decoders read a record's fields
  // right after this copy, and a read that does not lie within one store of
  // the copy has to wait for the stores to reach the cache, which costs more
  // than the copy itself. Most layouts are runs of three floats (a point, an
  // axis), which the decoders read as 8 bytes and 4, so the bytes are copied
  // in pieces of 8 and 4, then 2 and 1.
  void Assign(Bytes bytes) {
    size_ = static_cast<std::uint16_t>(std::min(bytes.size(), kPayloadBytesMax));
    std::size_t i = 0;
    for (; i + 12 <= size_; i += 12) {
      std::memcpy(bytes_.data() + i, bytes.data() + i, 8);
      std::memcpy(bytes_.data() + i + 8, bytes.data() + i + 8, 4);
    }
    if (i + 8 <= size_) {
      std::memcpy(bytes_.data() + i, bytes.data() + i, 8);
      i += 8;
    }
    if (i + 4 <= size_) {
      std::memcpy(bytes_.data() + i, bytes.data() + i, 4);
      i += 4;
    }
    if (i + 2 <= size_) {
      std::memcpy(bytes_.data() + i, bytes.data() + i, 2);
      i += 2;
    }
    if (i < size_) bytes_[i] = bytes[i];
  }

  std::array<std::uint8_t, kPayloadBytesMax> bytes_;
  std::uint16_t size_ = 0;
};

/// The helpers of inc/ByteFields.h for a payload, also a temporary one: they
/// copy what they read before it goes.
template <std::size_t N>
std::array<std::uint8_t, N> PaddedLayout(const Payload& payload) {
  return PaddedLayout<N>(payload.span());
}
inline std::string ReadText(const Payload& payload, std::size_t offset, std::size_t width) {
  return ReadText(payload.span(), offset, width);
}

}  // namespace quorlan::inc
