#pragma once
// Turns APT-CL bytes, as they arrive in chunks of any size, into statements:
// physical lines end in LF, CR LF or CR alone (as the APT file's newline
// filter reads them all), "$$" starts a comment that runs to the line end,
// and a line whose text ends in "$" continues on the next one.
// Only the unfinished line and the unfinished statement are held, each up to
// a fixed length, so a file of any size passes through in bounded memory.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorlan::preview {

class IStatementSink {
 public:
  virtual ~IStatementSink() = default;
  /// One whole statement, continuation lines joined, comment and line end removed;
  /// never empty. `line` is its first physical line, counted from 1. The view
  /// is valid only during the call.
  virtual void Statement(std::string_view text, std::uint64_t line) = 0;
  /// Every physical line as it stands in the file, line end removed, before
  /// the statement it belongs to (if any) is handed on.
  virtual void PhysicalLine(std::string_view text, std::uint64_t line) { (void)text, (void)line; }
  /// The text after a "$$", which the statements leave out.
  virtual void Comment(std::string_view text, std::uint64_t line) { (void)text, (void)line; }
  /// After the last statement.
  virtual void EndOfInput() {}
  /// True once the sink needs nothing more; a reader may stop early then.
  virtual bool Done() const { return false; }
};

class AptLineJoiner {
 public:
  /// Longer lines and statements keep their first this many characters; no
  /// real statement comes near it.
  static constexpr std::size_t kMaxStatement = 64 * 1024;

  explicit AptLineJoiner(IStatementSink& sink) : sink_(sink) {}

  void Feed(const char* data, std::size_t size);
  /// The end of the input: a last line without a line end still counts.
  void Finish();

  /// Statements that were cut to kMaxStatement characters.
  std::uint64_t truncatedStatements() const { return truncated_; }

 private:
  /// `real`: a line of the file (not the empty end of a dangling "$").
  void Line(std::string_view line, bool real = true);
  void AppendCapped(std::string& to, std::string_view text);

  IStatementSink& sink_;
  std::string partialLine_;  // a physical line split across chunks
  std::string statement_;    // continued lines so far
  std::uint64_t lines_ = 0;  // physical lines seen
  std::uint64_t statementLine_ = 0;
  bool continuing_ = false;  // the last line ended in "$"
  bool cut_ = false;
  bool afterCr_ = false;  // the last chunk ended in CR: a LF that follows belongs to it
  std::uint64_t truncated_ = 0;
};

}  // namespace quorlan::preview
