#pragma once
// Counts the lines the newline filter ends in the APT file: it makes CR LF of
// every LF, of every CR LF and of every CR that no LF follows (also a CR at
// the very end, when the stream closes). A text written into the file with a
// line feed or a carriage return of its own (a part name, a raw text, held
// statements) is thus two lines there, and each is counted.

#include <cstdint>
#include <string_view>

namespace quorlan {

class LineEndCounter {
 public:
  /// The next bytes that reach the filter, in order; pieces may split a CR LF.
  void Count(std::string_view bytes) {
    for (const char c : bytes) {
      if (pendingCr_) {
        pendingCr_ = false;
        ++ends_;
        if (c == '\n') continue;  // CR LF: one line end
      }
      if (c == '\r')
        pendingCr_ = true;
      else if (c == '\n')
        ++ends_;
    }
  }
  /// Line ends so far; a CR still waiting for what follows counts, since it
  /// ends its line whatever comes.
  std::uint64_t lines() const { return ends_ + (pendingCr_ ? 1 : 0); }

 private:
  std::uint64_t ends_ = 0;
  bool pendingCr_ = false;
};

}  // namespace quorlan
