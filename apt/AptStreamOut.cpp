#include "apt/AptStreamOut.h"

#include <algorithm>

namespace quorlan::apt {
namespace {
// Lines gather here and go to the chain in blocks of this size.
constexpr std::size_t kBlockBytes = 256 * 1024;

int UsableWidth(int columnWidth) { return columnWidth < kMinimumColumnWidth ? kMinimumColumnWidth : columnWidth; }

}  // namespace

AptStreamOut::AptStreamOut(OutputTarget& target, int columnWidth)
    : chain_(target), writer_(chain_), columnWidth_(UsableWidth(columnWidth)) {
  buffered_.reserve(kBlockBytes + 1024);
}

AptStreamOut::AptStreamOut(std::ostream& target, int columnWidth)
    : ownTarget_(std::in_place, target), chain_(*ownTarget_), writer_(chain_), columnWidth_(UsableWidth(columnWidth)) {
  buffered_.reserve(kBlockBytes + 1024);
}

AptStreamOut::~AptStreamOut() {
  try {
    Flush();
  } catch (...) {
    // Reported by the owner's own Flush before it lets the stream go.
  }
}

void AptStreamOut::PutLine(std::string_view line, bool continued) {
  buffered_.append(line);
  if (continued) buffered_.push_back('$');
  buffered_.push_back('\n');
  lines_.Count(line);
  lines_.Count("\n");
}

void AptStreamOut::Drain() {
  if (buffered_.empty()) return;
  writer_.Submit(buffered_);
  buffered_.reserve(kBlockBytes + 1024);
}

void AptStreamOut::EndStatement(bool textStatement) {
  const std::size_t limit = static_cast<std::size_t>(textStatement ? kTextStatementWidth : columnWidth_);
  std::string_view rest = pending_;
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
  pending_.clear();
  ++statementCount_;
  if (buffered_.size() >= kBlockBytes) Drain();
}

void AptStreamOut::WriteLine() {
  PutLine(pending_, false);
  pending_.clear();
  ++statementCount_;
  if (buffered_.size() >= kBlockBytes) Drain();
}

void AptStreamOut::WriteRaw(std::string_view text) {
  buffered_.append(text);
  lines_.Count(text);
  if (buffered_.size() >= kBlockBytes) Drain();
}

void AptStreamOut::Flush() {
  Drain();
  writer_.Flush();
}

}  // namespace quorlan::apt
