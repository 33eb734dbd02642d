/*
 * Lets the geometry of a toolpath vote on how its arcs turn, then combines the vote with the
 * dialect's words. OnMove remembers the direction of each straight move just long enough for the
 * next move, and if that is an arc, Count tests it against both readings. After the last move,
 * DecideArcs takes the file's majority, or the words when there is none, and lists the paths whose
 * own majority differs.
 */
#include "tools/preview/model/ArcVote.h"

#include <cmath>
#include <numbers>

namespace quorlan::preview {
namespace {

std::optional<Vector3> Unit(Vector3 v) {
  const double length = Length(v);
  // Written as a negation so that a NaN length is refused along with zero.
  if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
  return v * (1.0 / length);
}

bool IsStraight(const Move& move) {
  return move.hasStart && (move.kind == MoveKind::Feed || move.kind == MoveKind::Rapid);
}

}  // namespace

// The caller must have checked that the arc has a circle and that straight_ is set, as both are
// dereferenced here. When no direction can be formed, the count stays untouched, which OnMove
// recognises by `checked` still being 0.
void ArcVote::Count(const Move& arc, TangencyCount& count) const {
  const std::optional<Vector3> axis = Unit(arc.circle->givenAxis);
  if (!axis) return;
  // Both the way in and the radius in the arc's plane.
  const Vector3 radius = arc.from - arc.circle->centre;
  const std::optional<Vector3> across = Unit(radius - *axis * Dot(radius, *axis));
  const Vector3 in = *straight_ - *axis * Dot(*straight_, *axis);
  const std::optional<Vector3> way = Length(in) > 1e-6 ? Unit(in) : std::nullopt;  // not a plunge along the axis
  if (!across || !way) return;
  // With axis +Z and the start at +X from the centre, this direction is +Y: a move along +Y gives
  // cosine 1 and votes counter-clockwise, one along -Y gives -1 and votes clockwise. Anything
  // between the limits, about 0.9986 either way, is checked but votes for neither.
  const double cosine = Dot(*way, Cross(*axis, *across));  // the counter-clockwise start direction
  const double limit = std::cos(kTangentDegrees * std::numbers::pi / 180);
  ++count.checked;
  if (cosine >= limit) ++count.counterClockwise;
  if (cosine <= -limit) ++count.clockwise;
}

void ArcVote::OnMove(const Move& move) {
  if (move.kind == MoveKind::From) return;
  if (move.kind == MoveKind::Arc && move.circle && move.hasStart && straight_) {
    TangencyCount one;
    Count(move, one);
    if (one.checked > 0) {
      const auto add = [&](TangencyCount& to) {
        to.checked += one.checked;
        to.counterClockwise += one.counterClockwise;
        to.clockwise += one.clockwise;
      };
      add(file_);
      const std::uint32_t path = move.state.operation;
      // Paths are stored in strictly increasing order, which ArcReading's search depends on later.
      // Arcs of an earlier path that is resumed after a higher one therefore count for the file
      // only.
      if (!paths_.empty() && paths_.back().first == path)
        add(paths_.back().second);
      else if (paths_.size() < kMaxPaths && (paths_.empty() || paths_.back().first < path))
        add(paths_.emplace_back(path, TangencyCount{}).second);
    }
  }
  // Reset only after the arc has used it, so a direction serves just the move that directly
  // follows. A straight move of no length leaves it empty too.
  straight_.reset();
  if (IsStraight(move)) straight_ = Unit(move.to - move.LastCorner());
}

std::optional<ArcConvention> ArcVote::Majority(const TangencyCount& count) {
  // 3 to 1 is clear, 3 to 2 is not, and 2 to 0 has too few votes. Both readings can't be clear at
  // once, so the order of the tests doesn't matter.
  const auto clear = [](std::uint64_t winner, std::uint64_t other) {
    return winner >= kMinimumVotes && winner >= kMajorityFactor * other;
  };
  if (clear(count.counterClockwise, count.clockwise)) return ArcConvention::CounterClockwise;
  if (clear(count.clockwise, count.counterClockwise)) return ArcConvention::Clockwise;
  return std::nullopt;
}

std::string TangencyEvidence(const TangencyCount& count, ArcConvention convention) {
  const bool ccw = convention == ArcConvention::CounterClockwise;
  return std::to_string(ccw ? count.counterClockwise : count.clockwise) + " of " + std::to_string(count.checked) +
         " arcs tangent (" + ConventionName(ccw ? ArcConvention::Clockwise : ArcConvention::CounterClockwise) + ": " +
         std::to_string(ccw ? count.clockwise : count.counterClockwise) + ")";
}

ArcDecision DecideArcs(const ArcVote& vote, const ArcDialect& words) {
  ArcDecision decision;
  const TangencyCount& file = vote.file();
  ArcConvention convention = words.convention;
  if (const std::optional<ArcConvention> majority = ArcVote::Majority(file)) {
    convention = *majority;
    decision.reason = TangencyEvidence(file, convention);
  } else {
    decision.reason = file.checked == 0 ? std::string("no arc after a straight move")
                                        : "unclear: " + std::to_string(file.counterClockwise) + " to " +
                                              std::to_string(file.clockwise) + " of " + std::to_string(file.checked) +
                                              " arcs tangent";
    decision.tieBreak = words.reason;
  }
  decision.reading = ArcReading(convention);
  for (const auto& [operation, count] : vote.paths()) {
    const std::optional<ArcConvention> majority = ArcVote::Majority(count);
    // Compared with the convention finally chosen for the file, so a path can differ even where
    // the words broke the tie.
    if (!majority || *majority == convention) continue;
    decision.reading.SetForPath(operation, *majority);
    decision.paths.push_back({operation, *majority, TangencyEvidence(count, *majority)});
  }
  return decision;
}

}  // namespace quorlan::preview
