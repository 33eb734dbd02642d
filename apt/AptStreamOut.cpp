#include "apt/AptStreamOut.h"

#include <cstring>

namespace quorlan::apt {
namespace {

// Ended statements gather here and go to the writer in blocks of this size.
constexpr std::size_t kBlockBytes = 64 * 1024;

int UsableWidth(int columnWidth) { return columnWidth < kMinimumColumnWidth ? kMinimumColumnWidth : columnWidth; }

}  // namespace

AptStreamOut::AptStreamOut(OutputTarget& target, int columnWidth, BlockWriter::Threading threading)
    : writer_(target, threading), columnWidth_(UsableWidth(columnWidth)) {}

AptStreamOut::AptStreamOut(std::ostream& target, int columnWidth, BlockWriter::Threading threading)
    : ownTarget_(std::in_place, target), writer_(*ownTarget_, threading), columnWidth_(UsableWidth(columnWidth)) {}

AptStreamOut::~AptStreamOut() {
  try {
    Flush();
  } catch (...) {
    // Reported by the owner's own Flush before it lets the stream go.
  }
}

void AptStreamOut::StatementEnded() {
  ++statementCount_;
  if (block_.size() >= kBlockBytes) writer_.Submit(block_);
}

void AptStreamOut::PutLine(std::string_view line, bool continued) {
  lineEnds_.Put(line, block_);
  if (continued) lineEnds_.Put("$", block_);
  lineEnds_.EndLine(block_);
}

void AptStreamOut::BreakIntoLines(std::string_view rest, bool textStatement) {
  const std::size_t limit = static_cast<std::size_t>(textStatement ? kTextStatementWidth : columnWidth_);
  // A comment stays on one line: its continuation would not be a comment,
  // and a post-processor would read it as a statement.
  const bool comment = rest.starts_with(kCommentMark);
  while (!comment && rest.size() > limit) {
    const std::size_t comma = rest.substr(0, limit).rfind(',');
    const std::size_t cut = comma != std::string_view::npos ? comma + 1 : limit - 1;
    PutLine(rest.substr(0, cut), true);
    rest.remove_prefix(cut);
  }
  PutLine(rest, false);
}

void AptStreamOut::EndStatement(bool textStatement) {
  BreakIntoLines(pending_, textStatement);
  pending_.clear();
  StatementEnded();
}

void AptStreamOut::WriteStatement(const Statement& statement, bool textStatement) {
  const std::size_t limit = static_cast<std::size_t>(textStatement ? kTextStatementWidth : columnWidth_);
  // One line for certain: its reals can wait, and it counts as one line.
  if (!statement.holdsLineEndBytes() && !lineEnds_.afterCr() && statement.lengthBound() <= limit) {
    if (statement.deferredNumbers().empty()) {
      const std::string_view text = statement.text();
      char* at = block_.ExtendBytes(text.size() + 2);
      std::memcpy(at, text.data(), text.size());
      std::memcpy(at + text.size(), "\r\n", 2);
    } else {
      block_.AppendLine(statement);
    }
    lineEnds_.CountLine();
    StatementEnded();
    return;
  }
  BreakIntoLines(statement.view(), textStatement);
  StatementEnded();
}

void AptStreamOut::WriteLine() {
  PutLine(pending_, false);
  pending_.clear();
  StatementEnded();
}

void AptStreamOut::WriteRaw(std::string_view text) {
  lineEnds_.Put(text, block_);
  if (block_.size() >= kBlockBytes) writer_.Submit(block_);
}

void AptStreamOut::Flush() { writer_.Flush(block_); }

}  // namespace quorlan::apt
