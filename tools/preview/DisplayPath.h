#pragma once
// The moves of a toolpath as the interactive page draws them: each move a
// polyline (arcs and curves along their way), with its kind, tool, tool axis
// and APT lines. Above a bound, consecutive moves of the same kind and tool
// that one straight segment stands for within a tolerance are merged into one
// display move, which keeps the line of its first move and the count of the
// moves it stands for; arcs and curves get only as many points as the
// tolerance needs. The tolerance starts small and doubles whenever the
// latest display moves run ahead of their share of the bound; should they
// still reach the bound, every later move is merged into one, so a file of
// any size ends below it. Every step is kept for the legend.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "tools/preview/Motion.h"
#include "tools/preview/StraightRun.h"

namespace preview {

struct DisplayLimits {
  std::size_t moves = 200'000;
  std::size_t vertices = 400'000;
};

/// Bits of DisplayData::flags beside the move's kind (its low four bits).
inline constexpr std::uint8_t kApart = 0x10;  ///< starts at a vertex of its own, not at the previous end
inline constexpr std::uint8_t kRapidFlag = 0x20;
inline constexpr std::uint8_t kAxisFlag = 0x40;

struct DisplayData {
  std::vector<float> vertices;           ///< x, y, z
  std::vector<std::uint32_t> ends;       ///< per display move: index of its last vertex
  std::vector<std::uint8_t> flags;       ///< MoveKind | kApart | kRapidFlag | kAxisFlag
  std::vector<std::uint16_t> toolSlots;  ///< index into `tools`
  std::vector<double> firstLines;        ///< the APT line of its first move
  std::vector<double> lastLines;         ///< the APT line of its last move
  std::vector<std::uint32_t> merged;     ///< how many moves it stands for
  std::vector<float> axes;               ///< i, j, k of its last move's tool axis; 0, 0, 0 for none
  std::vector<int> tools;                ///< tool numbers by slot

  std::size_t moveCount() const { return ends.size(); }
  std::size_t vertexCount() const { return vertices.size() / 3; }
};

/// From `line` on, moves were merged within `tolerance` (infinite: all into one).
struct ThinningStep {
  std::uint64_t fromLine = 0;
  double tolerance = 0;
};

/// Told when a display move begins, with its index and its first line.
class IDisplayMoveListener {
 public:
  virtual ~IDisplayMoveListener() = default;
  virtual void DisplayMoveStarted(std::size_t index, std::uint64_t line) = 0;
};

struct ThinningPlan {
  double tolerance = 0;            ///< 0: every move kept as it is
  std::uint64_t plannedMoves = 0;  ///< the moves the first pass counted, for the schedule
  /// Doubling stops here (the part's size): past it only the bound's last resort helps.
  double largestTolerance = std::numeric_limits<double>::infinity();
};

class DisplayPath : public IToolpathSink {
 public:
  static constexpr int kMaxPointsPerMove = 2048;
  static constexpr std::size_t kNoSlot = std::numeric_limits<std::uint16_t>::max();

  /// `countOnly`: count the moves and vertices at tolerance 0 and keep nothing.
  DisplayPath(ThinningPlan plan, DisplayLimits limits, bool countOnly = false,
              IDisplayMoveListener* listener = nullptr);

  void OnMove(const Move& move) override;

  const DisplayData& data() const { return data_; }
  DisplayData TakeData() { return std::move(data_); }
  const std::vector<ThinningStep>& steps() const { return steps_; }
  std::uint64_t moves() const { return moveCount_; }
  std::uint64_t vertices() const { return vertexCount_; }
  std::uint64_t inputMoves() const { return inputMoves_; }

 private:
  std::vector<Vec3> PointsOf(const Move& move) const;
  bool Continues(const Move& move) const;
  bool CanExtend(const Move& move, const std::vector<Vec3>& points) const;
  void Extend(const Move& move, const std::vector<Vec3>& points);
  void Begin(const Move& move, const std::vector<Vec3>& points);
  void MergeIntoLast(const Move& move);
  void PushVertex(Vec3 p);
  void FollowSchedule(std::uint64_t line);
  std::uint16_t Slot(int tool);

  ThinningPlan plan_;
  DisplayLimits limits_;
  bool countOnly_;
  IDisplayMoveListener* listener_;
  double tolerance_;
  bool mergeAll_ = false;
  DisplayData data_;
  std::vector<ThinningStep> steps_;
  std::unordered_map<int, std::uint16_t> slots_;
  std::uint64_t moveCount_ = 0;
  std::uint64_t vertexCount_ = 0;
  std::uint64_t inputMoves_ = 0;
  struct Look {
    std::uint64_t inputMoves = 0, moves = 0, vertices = 0;
  } look_;  // the counts at the schedule's last look
  bool haveEnd_ = false;
  Vec3 end_;           // the last vertex
  bool open_ = false;  // the last display move is one straight segment that may grow
  StraightRun run_;
  std::uint8_t openFlags_ = 0;
  int openTool_ = 0;
};

}  // namespace preview
