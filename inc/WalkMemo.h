#pragma once
// What the lookahead scans remember of their walks: "from this position the
// answer is that one". A walk remembers its start and then positions ever
// further apart (64 at each spacing, then twice the spacing), so a later walk
// from inside a walked stretch soon meets one of them. Positions the reader
// has passed are forgotten, and when the memo outgrows its bound the far
// positions are thinned out, so its size stays bounded however long the file.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace quorlan::inc {

class WalkMemo {
 public:
  /// The answer remembered for exactly `position`.
  std::optional<std::uint64_t> Find(std::uint64_t position) const;
  struct Entry {
    std::uint64_t position;
    std::uint64_t answer;
  };
  /// The first remembered position at or after `position` with its answer;
  /// `none` as the position when there is none.
  Entry NextFrom(std::uint64_t position, std::uint64_t none) const;
  /// Remembers `answer` for the positions a walk kept (see WalkRecorder).
  void Remember(const std::vector<std::uint64_t>& positions, std::uint64_t answer);
  /// Positions before `floor` are never asked about again.
  void Forget(std::uint64_t floor);
  std::size_t size() const { return answers_.size(); }

 private:
  void Thin();

  std::map<std::uint64_t, std::uint64_t> answers_;
  std::uint64_t floor_ = 0;
};

/// Collects the positions a walk keeps: its start, then every 64th position
/// for 64 positions, every 128th for the next 64, and so on.
class WalkRecorder {
 public:
  explicit WalkRecorder(std::vector<std::uint64_t>& kept) : kept_(kept) { kept_.clear(); }
  /// Inline: a walk passes every record on its way.
  void Passed(std::uint64_t position) {
    if (steps_++ == nextKept_) Keep(position);
  }

 private:
  void Keep(std::uint64_t position);

  std::vector<std::uint64_t>& kept_;
  std::uint64_t steps_ = 0;
  std::uint64_t nextKept_ = 0;
  std::uint64_t stride_ = 64;
};

}  // namespace quorlan::inc
