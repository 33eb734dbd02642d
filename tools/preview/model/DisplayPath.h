#pragma once
// The moves of a toolpath as the interactive page draws them: each move a
// polyline (arcs and curves along their way), with its kind, tool, tool axis,
// APT lines and the machine state at it. With a tolerance, consecutive moves
// of the same kind and tool that one straight segment stands for are merged
// into one display move, which keeps the line of its first move and the count
// of the moves it stands for; arcs and curves get only as many points as the
// tolerance needs. The tolerance is one for the whole file (ToleranceLadder
// chooses it in a first pass): no segment lies farther than it from any move
// it stands for. Should the bound still be reached, every later move is merged
// into one, so a file of any size ends below it, and the legend says from
// which line.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "tools/preview/model/Motion.h"
#include "tools/preview/model/StraightRun.h"

namespace quorlan::preview {

struct DisplayLimits {
  std::size_t moves = 200'000;
  std::size_t vertices = 400'000;
};

/// Bits of DisplayData::flags: the move's kind in the low four bits, then these.
inline constexpr std::uint8_t kKindMask = 0x0F;
inline constexpr std::uint8_t kApart = 0x10;  ///< starts at a vertex of its own, not at the previous end
inline constexpr std::uint8_t kRapidFlag = 0x20;
inline constexpr std::uint8_t kAxisFlag = 0x40;

/// Named tool paths past this many share the last index.
inline constexpr std::uint32_t kMaxOperations = 4096;

struct DisplayTool {
  int number = 0;
  std::optional<Cutter> cutter;  ///< the last CUTTER/ before its first move
};

/// Eight numbers per arc: centre x, y, z (in the plane of its start), the
/// axis of its counter-clockwise motion i, j, k, its radius at the start and
/// its sweep in degrees.
inline constexpr std::size_t kArcGeometryValues = 8;

struct DisplayData {
  std::vector<float> vertices;           ///< x, y, z
  std::vector<std::uint32_t> ends;       ///< per display move: index of its last vertex
  std::vector<std::uint8_t> flags;       ///< MoveKind | kApart | kRapidFlag | kAxisFlag
  std::vector<std::uint16_t> toolSlots;  ///< index into `tools`
  std::vector<double> firstLines;        ///< the first APT line of its first move (an arc's CIRCLE/)
  std::vector<double> lastLines;         ///< the APT line of its last move
  std::vector<std::uint32_t> merged;     ///< how many moves it stands for
  std::vector<float> axes;               ///< i, j, k of its last move's tool axis; 0, 0, 0 for none
  std::vector<DisplayTool> tools;        ///< by slot
  // The state in force at its last move:
  std::vector<float> feeds;               ///< length units per minute; NaN when not known
  std::vector<float> spindles;            ///< rpm, negative counter-clockwise, 0 off; NaN not stated
  std::vector<std::uint8_t> coolants;     ///< Coolant codes
  std::vector<std::uint8_t> cutcoms;      ///< Cutcom codes
  std::vector<double> minutes;            ///< estimated time at its end, as the legend counts it
  std::vector<double> lengths;            ///< path length at its end
  std::vector<std::uint16_t> operations;  ///< named tool path, at most kMaxOperations
  // The display moves that are one arc each:
  std::vector<std::uint32_t> arcMoves;
  std::vector<float> arcGeometry;  ///< kArcGeometryValues per entry of arcMoves

  std::size_t moveCount() const { return ends.size(); }
  std::size_t vertexCount() const { return vertices.size() / 3; }
};

/// Told when a display move begins, with its index and its first line.
class IDisplayMoveListener {
 public:
  virtual ~IDisplayMoveListener() = default;
  virtual void DisplayMoveStarted(std::size_t index, std::uint64_t line) = 0;
};

class DisplayPath : public IToolpathSink {
 public:
  static constexpr int kMaxPointsPerMove = 2048;
  static constexpr std::size_t kNoSlot = std::numeric_limits<std::uint16_t>::max();
  /// Of the tolerance, the chords of an arc may miss it by this share; the
  /// merged segments stand within the rest of every point (a straight run
  /// keeps its points within sqrt(2) times its own tolerance).
  static constexpr double kArcShare = 0.25;

  /// `tolerance` 0 keeps every move as it is; an infinite one lets every
  /// point of a run fit. `countOnly`: count the moves and vertices and keep
  /// nothing. `rapidMmPerMinute` times the rapids of the running time.
  DisplayPath(double tolerance, DisplayLimits limits, bool countOnly = false, IDisplayMoveListener* listener = nullptr,
              double rapidMmPerMinute = 10000);

  void OnMove(const Move& move) override;

  const DisplayData& data() const { return data_; }
  DisplayData TakeData() { return std::move(data_); }
  double tolerance() const { return tolerance_; }
  /// Counting alone: the moves would have reached the bound, and the last
  /// resort merged the rest (so this tolerance does not fit).
  bool overflowed() const { return overflowed_; }
  /// The line from which every move was merged into one; 0 when the bound was never reached.
  std::uint64_t lastResortLine() const { return lastResortLine_; }
  std::uint64_t moves() const { return moveCount_; }
  std::uint64_t vertices() const { return vertexCount_; }
  std::uint64_t inputMoves() const { return inputMoves_; }

  /// A counter at `tolerance` whose moves so far were all within one run's
  /// reach (every point fitting, as at an infinite tolerance) has counted
  /// exactly what this one counted; it goes on at `tolerance` from here.
  void ContinueAt(double tolerance);

 private:
  /// The points of `move` after its start, into points_.
  void PointsOf(const Move& move);
  bool Continues(const Move& move) const;
  /// The vertices after its start that `move` adds as a display move of its own, into pieces_.
  void PlanPieces(const Move& move);
  void Extend(const Move& move);
  void Begin(const Move& move);
  void MergeIntoLast(const Move& move);
  void PushVertex(Vector3 p);
  /// The state of `move` (and the running totals) as the last display move's.
  void RecordState(const Move& move);
  std::uint16_t Slot(const Move& move);

  DisplayLimits limits_;
  bool countOnly_;
  IDisplayMoveListener* listener_;
  double tolerance_;
  double runTolerance_;  // a straight run's own
  double arcSagitta_;    // how far an arc's chords may miss it
  bool mergeAll_ = false;
  bool overflowed_ = false;
  std::uint64_t lastResortLine_ = 0;
  DisplayData data_;
  std::unordered_map<int, std::uint16_t> slots_;
  std::uint64_t moveCount_ = 0;
  std::uint64_t vertexCount_ = 0;
  std::uint64_t inputMoves_ = 0;
  bool haveEnd_ = false;
  Vector3 end_;        // the last vertex
  bool open_ = false;  // the last display move is one straight segment that may grow
  StraightRun run_;
  std::uint8_t openFlags_ = 0;
  int openTool_ = 0;
  std::vector<Vector3> points_;  // the current move's, reused
  std::vector<Vector3> pieces_;  // the vertices they merge into
  double rapidMmPerMinute_;
  double runningLength_ = 0;
  double runningMinutes_ = 0;
};

}  // namespace quorlan::preview
