#pragma once
// The APT file's line ends, made where the lines are made: every LF, every
// CR LF and every CR that no LF follows becomes CR LF. A text written with a
// line feed or a carriage return of its own (a part name, a raw text, held
// statements) thus makes two lines in the file, and each is counted.
//
// A CR is written as CR LF at once, since it ends its line whatever comes;
// an LF right after it (also in the next text) belongs to it and is dropped.

#include <cstdint>
#include <cstring>
#include <string_view>

#include "apt/OutputBlock.h"

namespace quorlan::apt {

class LineEnds {
 public:
  /// Appends `text` to `block` with its line ends made CR LF.
  void Put(std::string_view text, OutputBlock& block) {
    while (!text.empty()) {
      const std::string_view piece = text.substr(0, kPieceBytes);
      PutPiece(piece, block);
      text.remove_prefix(piece.size());
    }
  }
  /// Ends the line: CR LF, or nothing when the text put last ended in a CR,
  /// whose CR LF ends this line.
  void EndLine(OutputBlock& block) {
    if (afterCr_) {
      afterCr_ = false;
      return;
    }
    std::memcpy(block.ExtendBytes(2), "\r\n", 2);
    ++lines_;
  }
  /// A line the caller wrote whole, with its CR LF, and no line end inside.
  void CountLine() { ++lines_; }
  /// Whether an LF would now be dropped, as the end of a CR written last.
  bool afterCr() const { return afterCr_; }
  /// Lines ended so far.
  std::uint64_t lines() const { return lines_; }

 private:
  // A piece at most doubles (each byte a line end); blocks stay near their size.
  static constexpr std::size_t kPieceBytes = 32 * 1024;

  void PutPiece(std::string_view text, OutputBlock& block) {
    char* const start = block.ExtendBytes(2 * text.size());
    char* out = start;
    for (const char c : text) {
      if (afterCr_) {
        afterCr_ = false;
        if (c == '\n') continue;
      }
      if (c == '\r' || c == '\n') {
        *out++ = '\r';
        *out++ = '\n';
        ++lines_;
        afterCr_ = c == '\r';
      } else {
        *out++ = c;
      }
    }
    block.DropBytes(2 * text.size() - static_cast<std::size_t>(out - start));
  }

  std::uint64_t lines_ = 0;
  bool afterCr_ = false;
};

}  // namespace quorlan::apt
