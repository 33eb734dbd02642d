/*
 * Turns moves into display moves, polylines held in parallel arrays, merging neighbours that one
 * segment can stand for. OnMove lists a move's points and tries them on the open run; if they fit,
 * Extend shifts the run's end, otherwise PlanPieces thins them and Begin appends a new display
 * move. Near the limits it switches for good to MergeIntoLast. When only counting, the same
 * decisions are taken but no arrays are filled. The run, the last vertex and the counters carry
 * over between moves, so moves must arrive in path order.
 */
#include "tools/preview/model/DisplayPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/preview/model/MoveCost.h"

namespace quorlan::preview {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Without thinning an arc gets a point every 5 degrees.
constexpr double kPlainStep = kPi / 36;

bool Mergeable(MoveKind kind) {
  return kind == MoveKind::Feed || kind == MoveKind::Rapid || kind == MoveKind::Arc || kind == MoveKind::Curve;
}

// Also serves as the merge test in OnMove: a move whose kind, rapid state or presence of a tool
// axis differs can't join the open run.
std::uint8_t FlagsOf(const Move& move) {
  std::uint8_t flags = static_cast<std::uint8_t>(move.kind);
  if (move.rapid) flags |= kRapidFlag;
  if (move.toolAxis) flags |= kAxisFlag;
  return flags;
}

/// Pieces of an arc whose chords miss it by at most `sagitta` (0: a chord
/// every 5 degrees).
int ArcSegments(const Arc& arc, double sagitta) {
  double step = kPlainStep;
  const double radius = std::max(arc.startRadius(), arc.endRadius());
  // Returning here also keeps a zero radius out of the division below.
  if (sagitta > 0 && !(radius > sagitta)) return 1;
  if (sagitta > 0) step = std::max(step, 2 * std::acos(1 - sagitta / radius));
  const double segments = std::ceil(arc.sweep() / step);
  // Catches a NaN as well as a sweep of zero. The cap below is applied while the value is still a
  // double, so the conversion to int can't overflow.
  if (!(segments >= 1)) return 1;
  return static_cast<int>(std::min<double>(segments, DisplayPath::kMaxPointsPerMove));
}

}  // namespace

DisplayPath::DisplayPath(double tolerance, DisplayLimits limits, bool countOnly, IDisplayMoveListener* listener,
                         double rapidMmPerMinute)
    : limits_(limits), countOnly_(countOnly), listener_(listener), rapidMmPerMinute_(rapidMmPerMinute) {
  ContinueAt(tolerance);
  points_.reserve(kMaxPointsPerMove + 4);
}

// For a tolerance of 0.4 the arc chords get 0.1 and the run 0.3 / sqrt(2), about 0.212. A run may
// stray by sqrt(2) times its own tolerance, which is 0.3 again, so the two shares add up to 0.4.
void DisplayPath::ContinueAt(double tolerance) {
  tolerance_ = tolerance;
  arcSagitta_ = tolerance * kArcShare;
  runTolerance_ = tolerance * (1 - kArcShare) / std::numbers::sqrt2;
  run_.SetTolerance(runTolerance_);
}

void DisplayPath::PointsOf(const Move& move) {
  points_.clear();
  if (!move.hasStart) return;
  if (move.arc) {
    const int segments = ArcSegments(*move.arc, arcSagitta_);
    for (int i = 1; i < segments; ++i) points_.push_back(move.arc->At(static_cast<double>(i) / segments));
    points_.push_back(move.to);
    return;
  }
  if (move.curve) {
    const std::vector<Vector3>& samples = move.curve->samples();
    // A curve that begins away from the previous end first gets a segment to its first sample.
    if (!(move.from == samples.front())) points_.push_back(samples.front());
    // Strides through long curves to respect the cap: 5000 samples give a stride of 3 and 1666
    // points. The last sample is added separately if the stride missed it, so the curve's end is
    // kept.
    const std::size_t every = samples.size() / kMaxPointsPerMove + 1;
    for (std::size_t i = every; i < samples.size(); i += every) points_.push_back(samples[i]);
    if (!(points_.empty() ? move.from == samples.back() : points_.back() == samples.back()))
      points_.push_back(samples.back());
    return;
  }
  for (std::uint8_t i = 0; i < move.viaCount; ++i) points_.push_back(move.via[i]);
  points_.push_back(move.to);
}

// Exact equality works because end_ keeps the full double, whereas the stored vertices are rounded
// to float.
bool DisplayPath::Continues(const Move& move) const { return move.hasStart && haveEnd_ && move.from == end_; }

std::uint16_t DisplayPath::Slot(const Move& move) {
  const int tool = move.tool;
  if (const auto found = slots_.find(tool); found != slots_.end()) return found->second;
  if (data_.tools.size() + 1 >= kNoSlot) return static_cast<std::uint16_t>(kNoSlot - 1);  // the rest share one
  data_.tools.push_back(
      {tool, move.state.cutter != nullptr ? std::optional<Cutter>(*move.state.cutter) : std::nullopt});
  const auto slot = static_cast<std::uint16_t>(data_.tools.size() - 1);
  slots_.emplace(tool, slot);
  return slot;
}

void DisplayPath::PushVertex(Vector3 p) {
  ++vertexCount_;
  end_ = p;
  haveEnd_ = true;
  // Counters and end_ are updated before this return, so a counting pass sees the same continuity
  // and limits as a drawing one.
  if (countOnly_) return;
  data_.vertices.push_back(static_cast<float>(p.x));
  data_.vertices.push_back(static_cast<float>(p.y));
  data_.vertices.push_back(static_cast<float>(p.z));
}

void DisplayPath::OnMove(const Move& move) {
  if (move.kind == MoveKind::From) return;
  ++inputMoves_;
  if (!countOnly_) {
    // Added before any merging, so the totals RecordState stores already include this move. A move
    // without a known time adds length but no minutes.
    const MoveCost cost = CostOf(move, rapidMmPerMinute_);
    runningLength_ += cost.length;
    runningMinutes_ += cost.minutes.value_or(0);
  }
  if (mergeAll_) return MergeIntoLast(move);
  PointsOf(move);
  if (tolerance_ > 0 && open_ && Continues(move) && Mergeable(move.kind) && FlagsOf(move) == openFlags_ &&
      move.tool == openTool_) {
    // Nearly every move is one point: no copy of the run to try it on.
    bool fits = true;
    if (points_.size() == 1) {
      fits = run_.TryAdd(points_[0]);
    } else {
      // Tried on a copy because a later point may fail after earlier ones were accepted; the run
      // must take the whole move or none of it.
      StraightRun trial = run_;
      for (const Vector3& p : points_) {
        if (!trial.TryAdd(p)) {
          fits = false;
          break;
        }
      }
      if (fits) run_ = trial;
    }
    if (fits) {
      Extend(move);
      return;
    }
  }
  PlanPieces(move);
  // Room is kept for the one move of the last resort (two vertices).
  const std::size_t adds = pieces_.size() + (Continues(move) ? 0 : 1);
  // With a limit of 200000 moves, the last ordinary one brings the count to 199999, leaving one
  // for the last resort. The vertices are reserved likewise, and `adds` includes the extra start
  // vertex of a move that doesn't continue the path.
  const bool full = moveCount_ + 2 > limits_.moves || vertexCount_ + adds + 2 > limits_.vertices;
  if (full) {
    overflowed_ = true;
    mergeAll_ = true;
    // Closing the run makes MergeIntoLast begin a fresh display move instead of stretching the
    // previous one.
    open_ = false;
    lastResortLine_ = move.firstLine;
    return MergeIntoLast(move);
  }
  Begin(move);
}

void DisplayPath::PlanPieces(const Move& move) {
  pieces_.clear();
  if (tolerance_ == 0) {
    pieces_.assign(points_.begin(), points_.end());
    return;
  }
  if (points_.empty()) return;
  // The move's own points, merged into as few segments as the tolerance allows.
  const Vector3 start = Continues(move) ? end_ : move.hasStart ? move.from : move.to;
  // After the loop run_ describes the final segment. If that is the only one, OnMove goes on
  // testing later moves against this same run, so it must not be restarted in between.
  run_.Start(start);
  Vector3 last = start;
  for (const Vector3& p : points_) {
    if (!run_.TryAdd(p)) {
      // The last point that fitted becomes a vertex and the start of the next run, which then
      // takes the point that failed.
      pieces_.push_back(last);
      run_.Start(last);
      run_.Add(p);
    }
    last = p;
  }
  pieces_.push_back(last);
}

void DisplayPath::Begin(const Move& move) {
  std::uint8_t flags = FlagsOf(move);
  if (!Continues(move)) {
    flags |= kApart;
    PushVertex(move.hasStart ? move.from : move.to);
  }
  for (const Vector3& p : pieces_) PushVertex(p);
  const std::size_t pushed = pieces_.size();
  // Only a single segment can grow, because Extend replaces just the final vertex.
  open_ = pushed == 1 && Mergeable(move.kind);
  // Taken afresh without kApart, which FlagsOf never sets; otherwise nothing could merge into a
  // display move that starts apart.
  openFlags_ = FlagsOf(move);
  openTool_ = move.tool;
  ++moveCount_;
  if (!countOnly_) {
    data_.ends.push_back(static_cast<std::uint32_t>(vertexCount_ - 1));
    data_.flags.push_back(flags);
    data_.toolSlots.push_back(Slot(move));
    data_.firstLines.push_back(static_cast<double>(move.firstLine));
    data_.lastLines.push_back(static_cast<double>(move.line));
    data_.merged.push_back(1);
    const Vector3 axis = move.toolAxis.value_or(Vector3{});
    data_.axes.insert(data_.axes.end(),
                      {static_cast<float>(axis.x), static_cast<float>(axis.y), static_cast<float>(axis.z)});
    // Placeholders that keep the arrays equally long; RecordState overwrites the last entry of
    // each.
    data_.feeds.push_back(0);
    data_.spindles.push_back(0);
    data_.coolants.push_back(0);
    data_.cutcoms.push_back(0);
    data_.minutes.push_back(0);
    data_.lengths.push_back(0);
    data_.operations.push_back(0);
    RecordState(move);
    if (move.arc) {
      const Arc& arc = *move.arc;
      const Vector3 centre = arc.centre(), axis = arc.axis();
      // moveCount_ was already raised, so this move's index is one less.
      data_.arcMoves.push_back(static_cast<std::uint32_t>(moveCount_ - 1));
      data_.arcGeometry.insert(
          data_.arcGeometry.end(),
          {static_cast<float>(centre.x), static_cast<float>(centre.y), static_cast<float>(centre.z),
           static_cast<float>(axis.x), static_cast<float>(axis.y), static_cast<float>(axis.z),
           static_cast<float>(arc.startRadius()), static_cast<float>(arc.sweep() * 180 / std::numbers::pi)});
    }
  }
  if (listener_ != nullptr) listener_->DisplayMoveStarted(moveCount_ - 1, move.firstLine);
}

// Turns the segment A-B into A-C: B is removed and the new end pushed, so the vertex count and the
// stored end index stay valid. Needs an open run and a non-empty points_.
void DisplayPath::Extend(const Move& move) {
  --vertexCount_;  // the run's end moves on
  if (!countOnly_) data_.vertices.resize(data_.vertices.size() - 3);
  PushVertex(points_.back());
  if (countOnly_) return;
  data_.lastLines.back() = static_cast<double>(move.line);
  ++data_.merged.back();
  RecordState(move);
  // A display move of more than one move is no longer one arc.
  if (!data_.arcMoves.empty() && data_.arcMoves.back() == moveCount_ - 1) {
    data_.arcMoves.pop_back();
    data_.arcGeometry.resize(data_.arcGeometry.size() - kArcGeometryValues);
  }
  if (!move.toolAxis) return;
  float* axis = &data_.axes[data_.axes.size() - 3];
  axis[0] = static_cast<float>(move.toolAxis->x);
  axis[1] = static_cast<float>(move.toolAxis->y);
  axis[2] = static_cast<float>(move.toolAxis->z);
}

void DisplayPath::RecordState(const Move& move) {
  const std::optional<double> feed = move.feed.PerMinute();
  // NaN marks an unknown feed, keeping it apart from a feed of 0.
  data_.feeds.back() = static_cast<float>(feed.value_or(std::numeric_limits<double>::quiet_NaN()));
  data_.spindles.back() = static_cast<float>(move.state.spindleRpm);
  data_.coolants.back() = static_cast<std::uint8_t>(move.state.coolant);
  data_.cutcoms.back() = static_cast<std::uint8_t>(move.state.cutcom);
  data_.minutes.back() = runningMinutes_;
  data_.lengths.back() = runningLength_;
  data_.operations.back() = static_cast<std::uint16_t>(std::min(move.state.operation, kMaxOperations));
}

void DisplayPath::MergeIntoLast(const Move& move) {
  // Only the end point is kept and no tolerance is tested, so arcs, curves and corners become
  // straight here.
  points_.assign(1, move.to);
  if (!open_) {
    // The one display move that stands for every move from here on.
    if (!move.hasStart) points_.clear();
    PlanPieces(move);
    Begin(move);
    open_ = true;
    // A move without a start has put down just one vertex. It is doubled so that the next Extend
    // replaces the copy and the first vertex stays as the segment's start; the end index then has
    // to follow.
    if (!move.hasStart) PushVertex(move.to);
    if (!move.hasStart && !countOnly_) data_.ends.back() = static_cast<std::uint32_t>(vertexCount_ - 1);
    return;
  }
  Extend(move);
}

}  // namespace quorlan::preview
