#pragma once
// Decides which way a file's CIRCLE/ statements turn from their geometry: a
// tool path that goes straight into an arc usually meets it tangentially, so
// for every arc that follows a straight move the vote asks whether the move's
// direction is the arc's starting direction when the arc turns counter-
// clockwise about the axis as given, or when it turns clockwise. Counted for
// the file and for each named tool path; a clear majority decides, and the
// dialect's words only break a tie.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/preview/model/ArcConvention.h"
#include "tools/preview/model/Motion.h"

namespace quorlan::preview {

struct TangencyCount {
  std::uint64_t checked = 0;           ///< arcs after a straight move (not along the arc's axis)
  std::uint64_t counterClockwise = 0;  ///< of them, tangent when read counter-clockwise about the given axis
  std::uint64_t clockwise = 0;         ///< tangent when read clockwise
};

class ArcVote : public IToolpathSink {
 public:
  /// Within this many degrees a move runs into an arc tangentially.
  static constexpr double kTangentDegrees = 3;
  /// A majority is clear with at least this many arcs and thrice the other reading's.
  static constexpr std::uint64_t kMinimumVotes = 3;
  static constexpr std::uint64_t kMajorityFactor = 3;

  void OnMove(const Move& move) override;

  const TangencyCount& file() const { return file_; }
  /// Per named tool path that has arcs, in order; paths past kMaxPaths are counted for the file only.
  const std::vector<std::pair<std::uint32_t, TangencyCount>>& paths() const { return paths_; }
  static constexpr std::size_t kMaxPaths = 4096;

  /// The reading a count clearly makes, if any.
  static std::optional<ArcConvention> Majority(const TangencyCount& count);

 private:
  void Count(const Move& arc, TangencyCount& count) const;

  TangencyCount file_;
  std::vector<std::pair<std::uint32_t, TangencyCount>> paths_;
  std::optional<Vector3> straight_;  // the direction of the last move, when it was straight
};

/// The reading of a file and, for the legend, why; `words` is what the
/// dialect detector found, for a tie.
struct ArcDecision {
  ArcReading reading;
  std::string reason;    ///< for the file's reading
  std::string tieBreak;  ///< the words that broke a tie, if they did
  struct Path {
    std::uint32_t operation = 0;
    ArcConvention convention = ArcConvention::CounterClockwise;
    std::string reason;
  };
  std::vector<Path> paths;  ///< the tool paths that read otherwise than the file
};

ArcDecision DecideArcs(const ArcVote& vote, const ArcDialect& words);

/// "96 of 99 arcs tangent (clockwise: 3)" for the reading `convention`.
std::string TangencyEvidence(const TangencyCount& count, ArcConvention convention);

}  // namespace quorlan::preview
