#pragma once
// A gzip stream (RFC 1952) written piece by piece: zlib's raw deflate between
// a header of fixed bytes (no name, no time, "unknown" system, so every system
// writes the same stream) and the CRC-32 and length trailer. Restart points
// (a full flush) may be set between pieces: from such a point on, the raw
// deflate data decodes without anything before it, which lets a reader start
// in the middle of a long text.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace quorlan::preview {

class GzipStream {
 public:
  /// `out` receives the stream's bytes in order, in pieces of any size.
  using Output = std::function<void(const unsigned char* data, std::size_t size)>;

  /// `level`: zlib's 1 (fastest) to 9 (smallest).
  /// @throw std::runtime_error when zlib cannot start (no memory).
  GzipStream(Output out, int level);
  ~GzipStream();
  GzipStream(const GzipStream&) = delete;
  GzipStream& operator=(const GzipStream&) = delete;

  void Write(std::string_view bytes);
  /// Ends the deflate data written so far on a byte boundary with a fresh
  /// start; answers the stream offset from which the next bytes decode alone.
  std::uint64_t Restart();
  /// Ends the stream (trailer included); nothing may be written after it.
  void Finish();

  /// Bytes of the stream handed to the output so far (the header included).
  std::uint64_t written() const { return written_; }
  /// Bytes taken in so far.
  std::uint64_t taken() const { return taken_; }
  /// The gzip header's length: the raw deflate data starts here.
  static constexpr std::uint64_t kHeaderBytes = 10;

 private:
  void Deflate(int flush);
  void Emit(const unsigned char* data, std::size_t size);

  struct State;
  std::unique_ptr<State> state_;
  Output out_;
  std::uint64_t written_ = 0;
  std::uint64_t taken_ = 0;
  std::uint32_t crc_ = 0;
  bool finished_ = false;
};

}  // namespace quorlan::preview
