#pragma once
// Everything the legend says about a toolpath, gathered in one pass: the
// extents (arc bulges, curves and hole depths included), the moves by kind,
// the feed and rapid path lengths, the holes of the cycles, an estimated
// time, the tools in order of first use, the coordinate systems read and the
// words that were passed over. Lists are capped, so the memory does not grow with
// the file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/preview/model/Motion.h"
#include "tools/preview/model/MoveCost.h"

namespace quorlan::preview {

/// The rapid traverse rate the time estimate assumes when none is given.
constexpr double kDefaultRapidMmPerMinute = 10000.0;

struct ToolUse {
  int number = 0;  ///< 0: moves before any LOADTL/ or TURRET/
  std::uint64_t moves = 0;
  double feedLength = 0;
};

struct WordCount {
  std::string word;
  std::uint64_t count = 0;
};

/// The holes of the cycles: drilled from each cycle point to its depth.
struct HoleFigures {
  std::uint64_t count = 0;
  double length = 0;         ///< the feed down into the holes
  double minutes = 0;        ///< of the holes whose cycle feed is known
  double untimedLength = 0;  ///< no feed in the CYCLE/ nor a known FEDRAT/
};

struct MoveCounts {
  std::uint64_t feed = 0;
  std::uint64_t rapid = 0;
  std::uint64_t arc = 0;
  std::uint64_t cyclePoints = 0;
  std::uint64_t holes = 0;     ///< one under each cycle point that has a depth
  std::uint64_t curve = 0;     ///< NURBS curves
  std::uint64_t toolAxis = 0;  ///< moves of any kind that carry a tool axis (5-axis)

  /// Every move drawn, the holes included: the moves a page steps through.
  std::uint64_t total() const { return feed + rapid + arc + cyclePoints + holes + curve; }
  bool operator==(const MoveCounts&) const = default;
};

class ToolpathStatistics : public IToolpathSink {
 public:
  static constexpr std::size_t kMaxTools = 64;
  static constexpr std::size_t kMaxWords = 64;

  explicit ToolpathStatistics(double rapidMmPerMinute = kDefaultRapidMmPerMinute)
      : rapidMmPerMinute_(rapidMmPerMinute) {}

  void OnMove(const Move& move) override;
  void OnPassedOver(std::string_view word) override;
  void OnToolChange(int tool) override { (void)Tool(tool); }
  void OnUnits(Units units) override { units_ = units; }
  void OnPartName(std::string_view name) override;
  void OnSystem(std::string_view word, bool identity) override;

  const Box3& extents() const { return extents_; }
  const MoveCounts& counts() const { return counts_; }
  double feedLength() const { return feedLength_; }
  double rapidLength() const { return rapidLength_; }
  /// Minutes of the feed moves whose feed per minute is known.
  double feedMinutes() const { return feedMinutes_; }
  /// Feed path length that has no time: no FEDRAT/ yet, or per revolution without SPINDL/RPM.
  double untimedFeedLength() const { return untimedFeedLength_; }
  double rapidMinutes() const { return rapidMinutes_; }
  double rapidMmPerMinute() const { return rapidMmPerMinute_; }
  const HoleFigures& holes() const { return holes_; }
  /// FROM/ seen: the tool's start is part of the extents.
  bool hasFrom() const { return hasFrom_; }

  /// In order of first use (LOADTL/, TURRET/ or a move); at most kMaxTools.
  const std::vector<ToolUse>& tools() const { return tools_; }
  /// Moves made with tools that came after the list was full.
  std::uint64_t unlistedToolMoves() const { return unlistedToolMoves_; }
  /// The slot of a tool in tools(), which picks its colour; -1 when it did not fit.
  int ToolSlot(int tool) const;

  /// Upper case, in order of first appearance; at most kMaxWords, the
  /// statements of later words counted in otherWords().
  const std::vector<WordCount>& passedOver() const { return passedOver_; }
  std::uint64_t otherWords() const { return otherWords_; }

  /// Coordinate-system statements by word (MCS, CSYS, MSYS), in order of first appearance.
  const std::vector<WordCount>& systems() const { return systems_; }
  /// How many of them put a system other than the part's own in force.
  std::uint64_t movedSystems() const { return movedSystems_; }

  Units units() const { return units_; }
  const std::string& partName() const { return partName_; }

 private:
  ToolUse* Tool(int number);
  void Count(const Move& move);
  void AddHole(const MoveCost& cost);

  double rapidMmPerMinute_;
  Box3 extents_;
  MoveCounts counts_;
  double feedLength_ = 0, rapidLength_ = 0;
  double feedMinutes_ = 0, untimedFeedLength_ = 0, rapidMinutes_ = 0;
  HoleFigures holes_;
  bool hasFrom_ = false;
  std::vector<WordCount> systems_;
  std::uint64_t movedSystems_ = 0;
  std::vector<ToolUse> tools_;
  std::size_t lastSlot_ = 0;
  std::uint64_t unlistedToolMoves_ = 0;
  std::vector<WordCount> passedOver_;
  std::uint64_t otherWords_ = 0;
  Units units_ = Units::Unknown;
  std::string partName_;
};

}  // namespace quorlan::preview
