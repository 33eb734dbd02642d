/*
 * Collects program lines as they are read and keeps as many as the limits allow. In whole mode
 * Line() stores directly; otherwise lines wait in pending_ until StatementEnd() stores or drops
 * them, so it must be called after the lines of its statement.
 */
#include "tools/preview/ProgramText.h"

namespace preview {

bool ProgramText::Full(std::size_t more) const {
  return text_.size() + more > limits_.bytes || blocks_.size() >= limits_.blocks;
}

void ProgramText::Store(std::string_view text, std::uint64_t line) {
  // Once one line has been refused nothing more is stored, even if it would fit, so the text has a
  // single cut.
  if (cutFrom_ != 0) return;
  // The extra byte is the newline.
  if (Full(text.size() + 1)) {
    cutFrom_ = line;
    return;
  }
  if (blocks_.empty() || blocks_.back().firstLine + blocks_.back().lines != line) blocks_.push_back({line, 0});
  ++blocks_.back().lines;
  text_.append(text);
  text_.push_back('\n');
}

void ProgramText::Line(std::string_view text, std::uint64_t line) {
  lines_ = line;
  if (whole_) return Store(text, line);
  if (pendingLines_ == 0) pendingFirst_ = line;
  // The lines held for one statement stay within a budget of their own; a
  // statement of more lines keeps its first ones.
  if (pending_.size() > 16 * limits_.lineBytes) return;
  if (pendingFirst_ + pendingLines_ != line) return;
  if (text.size() > limits_.lineBytes) {
    pending_.append(text.substr(0, limits_.lineBytes)).append(" [...]");
  } else {
    pending_.append(text);
  }
  pending_.push_back('\n');
  ++pendingLines_;
}

void ProgramText::StatementEnd(bool keep, bool isMove) {
  if (whole_) return;
  // Tested before the bytes are added, so a statement that would pass the quarter is left out as a
  // whole.
  const bool other = !isMove && otherBytes_ + pending_.size() <= limits_.bytes / 4;
  if ((keep || other) && pendingLines_ > 0) {
    if (other) otherBytes_ += pending_.size();
    std::string_view rest = pending_;
    for (std::uint32_t i = 0; i < pendingLines_; ++i) {
      const std::size_t end = rest.find('\n');
      Store(rest.substr(0, end), pendingFirst_ + i);
      rest.remove_prefix(end + 1);
    }
  }
  pending_.clear();
  pendingLines_ = 0;
}

}  // namespace preview
