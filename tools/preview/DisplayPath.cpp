/*
 * Turns a stream of tool moves into polylines for display, merging moves where the tolerance or
 * the size limits call for it. OnMove adds each move to the totals, then either grows the last
 * display move through Extend or starts a new one through Begin, after which FollowSchedule may
 * double the tolerance. Close to the limits, MergeIntoLast takes over for the rest of the input.
 * Begin appends one entry per array for a display move; Extend and RecordState rewrite the last
 * entries, so a display move must exist before they run.
 */
#include "tools/preview/DisplayPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/preview/MoveCost.h"

namespace preview {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Without thinning an arc gets a point every 5 degrees.
constexpr double kPlainStep = kPi / 36;

bool Mergeable(MoveKind kind) {
  return kind == MoveKind::kFeed || kind == MoveKind::kRapid || kind == MoveKind::kArc || kind == MoveKind::kCurve;
}

// kApart is left out, so a run that began apart can still match the flags of a move that continues
// it.
std::uint8_t FlagsOf(const Move& move) {
  std::uint8_t flags = static_cast<std::uint8_t>(move.kind);
  if (move.rapid) flags |= kRapidFlag;
  if (move.toolAxis) flags |= kAxisFlag;
  return flags;
}

int ArcSegments(const Arc& arc, double tolerance) {
  double step = kPlainStep;
  const double radius = std::max(arc.startRadius(), arc.endRadius());
  // A chord over the angle s strays r * (1 - cos(s / 2)) from its arc; solved for s, this is the
  // widest step within the tolerance. With radius 10 and tolerance 0.1 the step is about 16.2
  // degrees, so a quarter circle takes 6 segments.
  if (tolerance > 0 && radius > tolerance) step = std::max(step, 2 * std::acos(1 - tolerance / radius));
  if (tolerance > 0 && !(radius > tolerance)) return 1;
  const double segments = std::ceil(arc.sweep() / step);
  // Written as a negation so that a NaN sweep also ends here, as a zero sweep does.
  if (!(segments >= 1)) return 1;
  return static_cast<int>(std::min<double>(segments, DisplayPath::kMaxPointsPerMove));
}

}  // namespace

DisplayPath::DisplayPath(ThinningPlan plan, DisplayLimits limits, bool countOnly, IDisplayMoveListener* listener,
                         double rapidMmPerMinute)
    : plan_(plan),
      limits_(limits),
      countOnly_(countOnly),
      listener_(listener),
      tolerance_(plan.tolerance),
      run_(plan.tolerance),
      rapidMmPerMinute_(rapidMmPerMinute) {
  // Counting needs the unmerged numbers, whatever tolerance the plan carries.
  if (countOnly_) tolerance_ = 0;
  if (tolerance_ > 0) steps_.push_back({1, tolerance_});
}

// The start is not among the points: it is either the previous end or a vertex that Begin adds. A
// move without a start gives no points.
std::vector<Vec3> DisplayPath::PointsOf(const Move& move) const {
  std::vector<Vec3> points;
  if (!move.hasStart) return points;
  if (move.arc) {
    const int segments = ArcSegments(*move.arc, tolerance_);
    for (int i = 1; i < segments; ++i) points.push_back(move.arc->At(static_cast<double>(i) / segments));
    // The exact end is used instead of a computed one, since Continues compares positions for
    // equality.
    points.push_back(move.to);
    return points;
  }
  if (move.curve) {
    const std::vector<Vec3>& samples = move.curve->samples();
    if (!(move.from == samples.front())) points.push_back(samples.front());
    // The stride keeps long curves near the cap: 5000 samples give 5000 / 2048 + 1 = 3, so samples
    // 3, 6 and so on up to 4998 are taken, and the last one is added below.
    const std::size_t every = samples.size() / kMaxPointsPerMove + 1;
    for (std::size_t i = every; i < samples.size(); i += every) points.push_back(samples[i]);
    if (!(points.empty() ? move.from == samples.back() : points.back() == samples.back()))
      points.push_back(samples.back());
    return points;
  }
  for (std::uint8_t i = 0; i < move.viaCount; ++i) points.push_back(move.via[i]);
  points.push_back(move.to);
  return points;
}

bool DisplayPath::Continues(const Move& move) const { return move.hasStart && haveEnd_ && move.from == end_; }

// Slots are given in order of first use, and the cutter stored is the one in force at that moment.
// kNoSlot itself is not returned.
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

void DisplayPath::PushVertex(Vec3 p) {
  ++vertexCount_;
  // end_ keeps double precision; the floats stored below would not compare equal to the next
  // move's start.
  end_ = p;
  haveEnd_ = true;
  if (countOnly_) return;
  data_.vertices.push_back(static_cast<float>(p.x));
  data_.vertices.push_back(static_cast<float>(p.y));
  data_.vertices.push_back(static_cast<float>(p.z));
}

void DisplayPath::OnMove(const Move& move) {
  if (move.kind == MoveKind::kFrom) return;
  ++inputMoves_;
  // The totals are raised before any merging, because RecordState writes them into the display
  // move that takes this move in.
  if (!countOnly_) {
    const MoveCost cost = CostOf(move, rapidMmPerMinute_);
    runningLength_ += cost.length;
    runningMinutes_ += cost.minutes.value_or(0);
  }
  if (mergeAll_) return MergeIntoLast(move);
  const std::vector<Vec3> points = PointsOf(move);
  if (tolerance_ > 0 && open_ && Continues(move) && Mergeable(move.kind) && FlagsOf(move) == openFlags_ &&
      move.tool == openTool_) {
    // The move is tried on a copy, since it joins the run with all its points or not at all; a
    // failure halfway leaves run_ as it was.
    StraightRun trial = run_;
    bool fits = true;
    for (const Vec3& p : points) {
      if (!trial.Fits(p)) {
        fits = false;
        break;
      }
      trial.Add(p);
    }
    if (fits) {
      run_ = trial;
      Extend(move, points);
      return;
    }
  }
  // Room is kept for the one move of the last resort (two vertices).
  const bool full = moveCount_ + 2 > limits_.moves || vertexCount_ + points.size() + 1 + 2 > limits_.vertices;
  // With a limit of 200,000 moves this holds once 199,999 exist, and the last place goes to the
  // move that takes in the rest. Counting goes on past the limits, as its result shows by how much
  // they are exceeded.
  if (full && !countOnly_) {
    mergeAll_ = true;
    open_ = false;
    steps_.push_back({move.line, std::numeric_limits<double>::infinity()});
    return MergeIntoLast(move);
  }
  Begin(move, points);
  FollowSchedule(move.line);
}

void DisplayPath::Begin(const Move& move, const std::vector<Vec3>& points) {
  std::uint8_t flags = FlagsOf(move);
  if (!Continues(move)) {
    flags |= kApart;
    // Without a start, the target becomes the only vertex of the display move.
    PushVertex(move.hasStart ? move.from : move.to);
  }
  std::size_t pushed = 0;
  if (tolerance_ == 0) {
    for (const Vec3& p : points) PushVertex(p);
    pushed = points.size();
  } else if (!points.empty()) {
    // The move's own points, merged into as few segments as the tolerance allows.
    run_ = StraightRun(tolerance_);
    // Greedy merging: a segment grows until a point does not fit, then ends at the last point that
    // did, and the next segment starts there.
    run_.Start(end_);
    Vec3 last = end_;
    for (const Vec3& p : points) {
      if (!run_.Fits(p)) {
        PushVertex(last);
        ++pushed;
        run_.Start(last);
      }
      run_.Add(p);
      last = p;
    }
    PushVertex(last);
    ++pushed;
  }
  // Only a single segment can grow, because Extend replaces just the last vertex.
  open_ = pushed == 1 && Mergeable(move.kind);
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
    const Vec3 axis = move.toolAxis.value_or(Vec3{});
    data_.axes.insert(data_.axes.end(),
                      {static_cast<float>(axis.x), static_cast<float>(axis.y), static_cast<float>(axis.z)});
    // Placeholders that make room for RecordState, which assigns to the last entry.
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
      const Vec3 centre = arc.centre(), axis = arc.axis();
      data_.arcMoves.push_back(static_cast<std::uint32_t>(moveCount_ - 1));
      // Eight values per arc; kArcGeometryValues must equal this count, as Extend removes that
      // many.
      data_.arcGeometry.insert(
          data_.arcGeometry.end(),
          {static_cast<float>(centre.x), static_cast<float>(centre.y), static_cast<float>(centre.z),
           static_cast<float>(axis.x), static_cast<float>(axis.y), static_cast<float>(axis.z),
           static_cast<float>(arc.startRadius()), static_cast<float>(arc.sweep() * 180 / std::numbers::pi)});
    }
  }
  if (listener_ != nullptr) listener_->DisplayMoveStarted(moveCount_ - 1, move.firstLine);
}

void DisplayPath::Extend(const Move& move, const std::vector<Vec3>& points) {
  // PushVertex raises the count again, so the index stored in data_.ends stays right.
  --vertexCount_;  // the run's end moves on
  if (!countOnly_) data_.vertices.resize(data_.vertices.size() - 3);
  PushVertex(points.back());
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
  data_.feeds.back() = static_cast<float>(feed.value_or(std::numeric_limits<double>::quiet_NaN()));
  data_.spindles.back() = static_cast<float>(move.state.spindleRpm);
  data_.coolants.back() = static_cast<std::uint8_t>(move.state.coolant);
  data_.cutcoms.back() = static_cast<std::uint8_t>(move.state.cutcom);
  // Both totals run from the start of the path, so a display move's own time or length is the
  // difference from the entry before it.
  data_.minutes.back() = runningMinutes_;
  data_.lengths.back() = runningLength_;
  data_.operations.back() = static_cast<std::uint16_t>(std::min(move.state.operation, kMaxOperations));
}

void DisplayPath::MergeIntoLast(const Move& move) {
  if (!open_) {
    // The one display move that stands for every move from here on.
    Begin(move, move.hasStart ? std::vector<Vec3>{move.to} : std::vector<Vec3>{});
    open_ = true;
    // A second vertex at the same place gives Extend an end to move while the start stays put.
    if (!move.hasStart) PushVertex(move.to);
    if (!move.hasStart) data_.ends.back() = static_cast<std::uint32_t>(vertexCount_ - 1);
    return;
  }
  Extend(move, {move.to});
}

void DisplayPath::FollowSchedule(std::uint64_t line) {
  if (tolerance_ == 0 || plan_.plannedMoves == 0) return;
  // Every so many moves the schedule compares the display moves made since
  // its last look with their share of half the bound, and doubles the
  // tolerance once when they ran ahead. It looks at what the latest moves
  // made, not at the total, so an early excess is not answered by doubling
  // again and again before the larger tolerance has had moves to act on.
  const std::uint64_t every =
      std::max<std::uint64_t>(1, std::min<std::uint64_t>(plan_.plannedMoves / 400, limits_.moves / 20));
  // Merged moves do not come here, so more than `every` moves may have passed; the share below
  // uses the real number. For 1,000,000 planned moves and the default limits, a look after 2500
  // moves allows 250 display moves and 500 vertices.
  if (inputMoves_ < look_.inputMoves + every) return;
  const double share = static_cast<double>(inputMoves_ - look_.inputMoves) / static_cast<double>(plan_.plannedMoves);
  const bool ahead =
      static_cast<double>(moveCount_ - look_.moves) > share * static_cast<double>(limits_.moves) / 2 ||
      static_cast<double>(vertexCount_ - look_.vertices) > share * static_cast<double>(limits_.vertices) / 2;
  look_ = {inputMoves_, moveCount_, vertexCount_};
  if (!ahead || tolerance_ * 2 > plan_.largestTolerance) return;
  tolerance_ *= 2;
  open_ = false;  // the open run was measured against the smaller tolerance
  // The move at `line` was still handled with the smaller tolerance.
  steps_.push_back({line + 1, tolerance_});
}

}  // namespace preview
