/*
 * Cuts incoming chunks into lines and joins lines that end in "$" into whole statements for the
 * sink. Feed accepts LF, CR and CR LF and keeps an unfinished line until a later chunk completes
 * it; Line splits off comments and collects continued text. Finish has to follow the last chunk,
 * as it delivers what is still held before it reports the end of input.
 */
#include "tools/preview/read/AptLineJoiner.h"

#include <cstring>

namespace quorlan::preview {
namespace {

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

}  // namespace

void AptLineJoiner::AppendCapped(std::string& to, std::string_view text) {
  // Both buffers grow only through this method, so their size never exceeds the limit and the
  // subtraction cannot wrap around.
  if (to.size() + text.size() > kMaxStatement) {
    text = text.substr(0, kMaxStatement - to.size());
    cut_ = true;
  }
  to.append(text);
}

void AptLineJoiner::Feed(const char* data, std::size_t size) {
  const char* const end = data + size;
  while (data < end) {
    if (afterCr_) {
      afterCr_ = false;
      if (*data == '\n') {  // the LF of a CR LF split between two chunks
        ++data;
        continue;
      }
    }
    const auto rest = static_cast<std::size_t>(end - data);
    const char* lineFeed = static_cast<const char*>(std::memchr(data, '\n', rest));
    const auto before = static_cast<std::size_t>((lineFeed != nullptr ? lineFeed : end) - data);
    // Searched only up to the line feed, so the stop is whichever line end comes first.
    const char* carriageReturn = static_cast<const char*>(std::memchr(data, '\r', before));
    const char* stop = carriageReturn != nullptr ? carriageReturn : lineFeed;
    if (stop == nullptr) {
      AppendCapped(partialLine_, std::string_view(data, rest));
      return;
    }
    const std::string_view piece(data, static_cast<std::size_t>(stop - data));
    // A line that lies whole within the chunk is passed on without a copy.
    if (partialLine_.empty()) {
      Line(piece);
    } else {
      AppendCapped(partialLine_, piece);
      Line(partialLine_);
      partialLine_.clear();
    }
    data = stop + 1;
    if (stop == carriageReturn) {
      if (data == end)
        afterCr_ = true;
      else if (*data == '\n')
        ++data;
    }
  }
}

void AptLineJoiner::Finish() {
  if (!partialLine_.empty()) {
    Line(partialLine_);
    partialLine_.clear();
  }
  // A "$" on the very last line has nothing to continue with.
  if (continuing_) {
    // Line counts up again, so the total stays the same; passing false keeps PhysicalLine from
    // being called.
    --lines_;  // the empty line that ends it is not a line of the file
    Line({}, false);
  }
  sink_.EndOfInput();
}

void AptLineJoiner::Line(std::string_view line, bool real) {
  if (line.size() > kMaxStatement) {
    line = line.substr(0, kMaxStatement);
    cut_ = true;
  }
  ++lines_;
  if (real) sink_.PhysicalLine(line, lines_);
  // A continued statement is reported under the number of its first line.
  if (!continuing_) statementLine_ = lines_;
  // The comment goes first: a comment may itself end in "$" without continuing.
  if (const std::size_t comment = line.find("$$"); comment != std::string_view::npos) {
    sink_.Comment(TrimRight(line.substr(comment + 2)), lines_);
    line = line.substr(0, comment);
  }
  line = TrimRight(line);
  const bool continues = !line.empty() && line.back() == '$';
  if (continues) line.remove_suffix(1);

  std::string_view whole = line;
  const bool continued = continuing_;
  continuing_ = continues;
  if (continued || continues) {
    AppendCapped(statement_, line);
    // Leaves statement_ and cut_ as they are for the next line.
    if (continues) return;
    whole = statement_;
  }
  whole = TrimRight(TrimLeft(whole));
  if (!whole.empty()) {
    // Counts once for each statement, however many of its lines were cut.
    if (cut_) ++truncated_;
    sink_.Statement(whole, statementLine_);
  }
  statement_.clear();
  // Cleared for blank and comment-only lines too, so a cut there is not charged to the next
  // statement.
  cut_ = false;
}

}  // namespace quorlan::preview
