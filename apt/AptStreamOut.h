#pragma once
// The statement-oriented output stream. Writers append the text of one
// statement and end it; ending breaks it into lines no longer than the column
// width (66 for text statements), marks each broken line with '$', and writes
// it with CR LF line ends. A statement that is certain to stay one line goes
// on with its reals still values, written by the output's own thread
// (apt/BlockWriter.h).

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "apt/BlockWriter.h"
#include "apt/LineEnds.h"
#include "apt/OutputBlock.h"
#include "apt/OutputTarget.h"
#include "apt/Statement.h"

namespace quorlan::apt {

/// Where statements go: the APT file, or text held back for later. Writers
/// write whole statements; Append and EndStatement are the parts they are
/// made of.
class IAptStreamOut {
 public:
  virtual void Append(std::string_view text) = 0;
  virtual void EndStatement(bool textStatement) = 0;
  virtual void WriteLine() = 0;
  /// A composed statement, ended as EndStatement ends it. A stream may take
  /// its reals as they are and write them later.
  virtual void WriteStatement(const Statement& statement, bool textStatement) {
    Append(statement.view());
    EndStatement(textStatement);
  }

  /// One statement, broken at the column width.
  void Write(std::string_view statement) {
    Append(statement);
    EndStatement(false);
  }
  void Write(const Statement& statement) { WriteStatement(statement, false); }
  /// One text statement (PARTNO/, PPRINT/ and REMARK/ lines), broken at 66 columns.
  void WriteText(std::string_view statement) {
    Append(statement);
    EndStatement(true);
  }
  void WriteText(const Statement& statement) { WriteStatement(statement, true); }

 protected:
  ~IAptStreamOut() = default;
};

/// Column width used for text statements (PARTNO/, PPRINT/, REMARK/ lines).
inline constexpr int kTextStatementWidth = 66;

/// A statement that starts with this is a comment line; it is never broken.
inline constexpr std::string_view kCommentMark = "$$";

/// A column width below 2 cannot make progress when breaking lines; such a
/// width is taken as 2 (each broken line then holds one character and '$').
inline constexpr int kMinimumColumnWidth = 2;

class AptStreamOut final : public IAptStreamOut {
 public:
  /// `target` is not owned and must outlive the stream.
  AptStreamOut(OutputTarget& target, int columnWidth, BlockWriter::Threading threading = {});
  /// The same into any output stream (memory, a parser, a pipe).
  AptStreamOut(std::ostream& target, int columnWidth, BlockWriter::Threading threading = {});
  /// Writes what was ended; a failure then has nowhere to go (Flush reports it).
  ~AptStreamOut();
  AptStreamOut(const AptStreamOut&) = delete;
  AptStreamOut& operator=(const AptStreamOut&) = delete;

  void Append(std::string_view text) override { pending_.append(text); }
  void EndStatement(bool textStatement) override;
  void WriteLine() override;
  void WriteStatement(const Statement& statement, bool textStatement) override;
  /// Writes `text` as it is: no line breaking, no line end added; each line
  /// feed in it becomes a line end. The pending statement is untouched.
  void WriteRaw(std::string_view text);
  /// Pushes everything ended so far through to the target.
  /// @throw OutputError when the target cannot take it.
  void Flush();
  int columnWidth() const { return columnWidth_; }
  /// Statements ended so far (each EndStatement and WriteLine counts one).
  std::uint64_t statementCount() const { return statementCount_; }
  /// Lines of the APT file ended so far: the lines of a broken statement
  /// each, and each line that a line feed or carriage return inside a text
  /// begins (see apt/LineEnds.h).
  std::uint64_t lineCount() const { return lineEnds_.lines(); }

 private:
  void BreakIntoLines(std::string_view statement, bool textStatement);
  void PutLine(std::string_view line, bool continued);
  void StatementEnded();

  std::string pending_;
  OutputBlock block_;  // what was ended since the last block went
  std::optional<StreamTarget> ownTarget_;
  BlockWriter writer_;
  int columnWidth_;
  std::uint64_t statementCount_ = 0;
  LineEnds lineEnds_;
};

}  // namespace quorlan::apt
