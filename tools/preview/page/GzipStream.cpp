/*
 * Compresses bytes as they come and hands the gzip stream to the output callback. The constructor
 * sends the header, Write runs its input through Deflate, and Finish adds the trailer. Output
 * passes through Emit, which keeps written_, so the offset Restart answers includes the header.
 * The checksum and taken_ follow the uncompressed input instead, as the trailer needs them.
 */
#include "tools/preview/page/GzipStream.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace quorlan::preview {
namespace {

constexpr std::size_t kChunk = 1 << 16;
// ID1 ID2, deflate, no flags, no time, no extra flags, system unknown (255).
constexpr unsigned char kHeader[GzipStream::kHeaderBytes] = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 255};

}  // namespace

struct GzipStream::State {
  z_stream z{};
  std::vector<unsigned char> buffer = std::vector<unsigned char>(kChunk);
};

GzipStream::GzipStream(Output out, int level) : state_(std::make_unique<State>()), out_(std::move(out)) {
  // Raw deflate (negative window bits): the header and trailer are ours.
  if (deflateInit2(&state_->z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("Not enough memory to compress the program text.");
  crc_ = static_cast<std::uint32_t>(crc32(0, Z_NULL, 0));
  Emit(kHeader, sizeof kHeader);
}

// Only frees zlib's state: without a call to Finish, the output ends without its last data and
// trailer.
GzipStream::~GzipStream() { deflateEnd(&state_->z); }

void GzipStream::Emit(const unsigned char* data, std::size_t size) {
  if (size == 0) return;
  out_(data, size);
  written_ += size;
}

void GzipStream::Deflate(int flush) {
  z_stream& z = state_->z;
  // A full buffer may mean that more output waits, so the loop ends only when room is left: 150000
  // bytes leave as 65536, 65536 and 18928.
  do {
    z.next_out = state_->buffer.data();
    z.avail_out = static_cast<uInt>(state_->buffer.size());
    deflate(&z, flush);  // cannot fail with a valid stream and room to write
    Emit(state_->buffer.data(), state_->buffer.size() - z.avail_out);
  } while (z.avail_out == 0);
}

void GzipStream::Write(std::string_view bytes) {
  z_stream& z = state_->z;
  while (!bytes.empty()) {
    // zlib counts its input in a uInt, so longer text goes in pieces of at most 1 GiB.
    const std::size_t piece = std::min<std::size_t>(bytes.size(), 1u << 30);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(piece);
    crc_ = static_cast<std::uint32_t>(crc32(crc_, z.next_in, z.avail_in));
    Deflate(Z_NO_FLUSH);
    taken_ += piece;
    bytes.remove_prefix(piece);
  }
}

std::uint64_t GzipStream::Restart() {
  Deflate(Z_FULL_FLUSH);
  return written_;
}

void GzipStream::Finish() {
  if (finished_) return;
  finished_ = true;
  Deflate(Z_FINISH);
  unsigned char trailer[8];
  const auto size = static_cast<std::uint32_t>(taken_);  // modulo 2^32, as gzip keeps it
  // Both numbers go low byte first: 0x12345678 is written as 78 56 34 12.
  for (int i = 0; i < 4; ++i) {
    trailer[i] = static_cast<unsigned char>(crc_ >> (8 * i));
    trailer[4 + i] = static_cast<unsigned char>(size >> (8 * i));
  }
  Emit(trailer, sizeof trailer);
}

}  // namespace quorlan::preview
