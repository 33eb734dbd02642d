#pragma once
// The program text of the page, written into it line by line as the lines
// pass: every physical line, each ending in '\n'. A short text goes in as it
// is (base64); a longer one as a gzip stream (base64), with a restart point
// at the start of a line about every blockBytes of text, so a reader can
// decode the lines it needs without the whole text before them. Base64 texts
// longer than partBytes are split over several elements (q-text, q-text-1,
// ...), each of which decodes alone. Nothing is held but the compressor's
// window; the stream stops at a bound, and says from which line, only should
// a text outgrow it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/preview/page/GzipStream.h"
#include "tools/preview/page/HtmlText.h"

namespace preview {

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
  /// `compressed`: gzip, else the text as it is.
  ProgramText(std::ostream& out, bool compressed, TextLimits limits);
  ~ProgramText();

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
  /// Bytes of the stream (of the text itself when not compressed).
  std::uint64_t streamBytes() const { return streamBytes_; }
  std::size_t parts() const { return parts_; }
  std::uint64_t partBytes() const { return limits_.partBytes; }
  const std::vector<TextRestart>& restarts() const { return restarts_; }

  /// The id of part `index`: "q-text", "q-text-1", ...
  static std::string PartId(std::size_t index);

 private:
  void Put(const unsigned char* data, std::size_t size);
  void OpenPart();
  void ClosePart();
  /// Hands the buffered lines on.
  void Drain();
  static constexpr std::size_t kBufferBytes = 1 << 16;

  std::ostream& out_;
  bool compressed_;
  TextLimits limits_;
  std::unique_ptr<GzipStream> gzip_;
  Base64Writer base64_;
  bool partOpen_ = false;
  std::size_t parts_ = 0;
  std::uint64_t inPart_ = 0;
  std::uint64_t streamBytes_ = 0;
  std::uint64_t textBytes_ = 0;
  std::uint64_t sinceRestart_ = 0;
  std::uint64_t lines_ = 0;
  std::uint64_t cutFrom_ = 0;
  bool finished_ = false;
  std::string buffer_;
  std::vector<TextRestart> restarts_;
};

}  // namespace preview
