#pragma once
// The program text of the page, written into it line by line as the lines
// pass: every physical line, each ending in '\n'. A short text goes in as it
// is (base64); a longer one as a gzip stream (base64), with a restart point
// at the start of a line about every blockBytes of text, so a reader can
// decode the lines it needs without the whole text before them. Base64 texts
// longer than partBytes are split over several elements (q-text, q-text-1,
// ...), each of which decodes alone. Nothing is held but the compressor's
// window and a few blocks of lines on their way to it (a long text is
// compressed on a thread of its own, so the compression keeps pace with the
// reading); the stream stops at a bound, and says from which line, only should
// a text outgrow it. The bytes written are the same with or without the thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quorlan::preview {

struct TextLimits {
  std::uint64_t plainBytes = 1u << 20;       ///< texts up to this size go in uncompressed
  std::uint64_t streamBytes = 720ull << 20;  ///< the stream's bound (compressed text, before base64)
  std::uint64_t partBytes = 3u << 23;        ///< stream bytes per element (a multiple of 3)
  std::uint64_t blockBytes = 1u << 20;       ///< text between restart points, about
  int level = 4;                             ///< zlib's: nearly as small as at its default 6, 2.5 times faster
};

/// Where the decoding of the lines from `firstLine` on may start.
struct TextRestart {
  std::uint64_t firstLine = 0;
  std::uint64_t offset = 0;  ///< in the gzip stream: raw deflate data from here on
};

class ProgramText {
 public:
  /// `compressed`: gzip, else the text as it is. Nothing else may write to
  /// `out` until Finish.
  ProgramText(std::ostream& out, bool compressed, TextLimits limits);
  ~ProgramText();
  ProgramText(const ProgramText&) = delete;
  ProgramText& operator=(const ProgramText&) = delete;

  /// Every physical line, in order, without its line end.
  void Line(std::string_view text, std::uint64_t line);
  /// Ends the stream and its element.
  void Finish();

  bool compressed() const { return compressed_; }
  /// The first line left out at the bound, or 0 when every line is in.
  std::uint64_t cutFrom() const { return cutFrom_; }
  std::uint64_t linesStored() const { return lines_; }
  /// Bytes of text taken in (line ends included).
  std::uint64_t textBytes() const { return textBytes_; }
  /// After Finish: bytes of the stream (of the text itself when not compressed).
  std::uint64_t streamBytes() const;
  /// After Finish: elements that hold the stream.
  std::size_t parts() const;
  std::uint64_t partBytes() const { return limits_.partBytes; }
  /// After Finish.
  const std::vector<TextRestart>& restarts() const;

  /// The id of part `index`: "q-text", "q-text-1", ...
  static std::string PartId(std::size_t index);

 private:
  struct Encoder;
  struct Worker;
  /// Hands the buffered lines on, and after them a restart point for the
  /// line `restartLine` when it is not 0.
  void Drain(std::uint64_t restartLine = 0);
  static constexpr std::size_t kBufferBytes = 1 << 16;

  bool compressed_;
  TextLimits limits_;
  std::unique_ptr<Encoder> encoder_;
  std::unique_ptr<Worker> worker_;  // compressed texts only
  std::uint64_t textBytes_ = 0;
  std::uint64_t sinceRestart_ = 0;
  std::uint64_t lines_ = 0;
  std::uint64_t cutFrom_ = 0;
  bool finished_ = false;
  std::string buffer_;
};

}  // namespace quorlan::preview
