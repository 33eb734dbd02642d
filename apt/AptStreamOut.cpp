#include "apt/AptStreamOut.h"

#include <boost/iostreams/filter/newline.hpp>

namespace quorlan {
namespace {
// Lines gather here and go to the filter chain in blocks of this size; the
// chain reaches the file only when the run ends (or fails), not per line.
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::streamsize kChainBufferBytes = 64 * 1024;
}  // namespace

AptStreamOut::AptStreamOut(std::ostream& target, int columnWidth)
    : target_(target), columnWidth_(columnWidth < kMinimumColumnWidth ? kMinimumColumnWidth : columnWidth) {
  // Blocks of kBlockBytes pass each link of the chain in one piece.
  filtered_.push(boost::iostreams::newline_filter(boost::iostreams::newline::dos), kChainBufferBytes);
  filtered_.push(target_, kChainBufferBytes);
  buffered_.reserve(kBlockBytes + 1024);
}

AptStreamOut::~AptStreamOut() {
  try {
    Flush();
  } catch (...) {
    // A failing disk is not reported (the stream keeps going); nothing to do here.
  }
}

void AptStreamOut::PutLine(std::string_view line, bool continued) {
  buffered_.append(line);
  if (continued) buffered_.push_back('$');
  buffered_.push_back('\n');
}

void AptStreamOut::Drain() {
  if (buffered_.empty()) return;
  filtered_.write(buffered_.data(), static_cast<std::streamsize>(buffered_.size()));
  buffered_.clear();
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
  if (buffered_.size() >= kBlockBytes) Drain();
}

void AptStreamOut::Flush() {
  Drain();
  filtered_.flush();
  target_.flush();
}

}  // namespace quorlan
