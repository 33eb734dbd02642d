/*
 * Sums up a toolpath in one pass, keeping totals and short lists but none of the moves themselves.
 * OnMove drives most of it: it widens the extents, counts the move by kind, asks CostOf for its
 * length and minutes, and books these under holes, rapid or feed. Feed and hole lengths without
 * known minutes go to untimed totals, so a time estimate can say what it leaves out. Tool changes
 * and moves fill the same tool list, and a tool's place in it is the slot ToolSlot answers.
 */
#include "tools/preview/model/ToolpathStatistics.h"

#include <algorithm>

#include "tools/preview/model/MoveCost.h"

namespace quorlan::preview {
namespace {

constexpr std::size_t kMaxPartName = 80;

}  // namespace

void ToolpathStatistics::Count(const Move& move) {
  switch (move.kind) {
    case MoveKind::Feed: ++counts_.feed; break;
    case MoveKind::Rapid: ++counts_.rapid; break;
    case MoveKind::Arc: ++counts_.arc; break;
    case MoveKind::CyclePoint: ++counts_.cyclePoints; break;
    case MoveKind::Curve: ++counts_.curve; break;
    // A hole returns before the tool-axis count, so a cycle point with a tool axis and the hole
    // under it add one to toolAxis, not two.
    case MoveKind::Hole: ++counts_.holes; return;
    case MoveKind::From: return;
  }
  if (move.toolAxis) ++counts_.toolAxis;
}

void ToolpathStatistics::AddHole(const MoveCost& cost) {
  ++holes_.count;
  holes_.length += cost.length;
  if (cost.minutes)
    holes_.minutes += *cost.minutes;
  else
    holes_.untimedLength += cost.length;
}

void ToolpathStatistics::OnMove(const Move& move) {
  extents_.Add(move.to);
  for (std::uint8_t i = 0; i < move.viaCount; ++i) extents_.Add(move.via[i]);
  if (move.arc) move.arc->AddTo(extents_);
  if (move.curve) {
    move.curve->AddTo(extents_);
    extents_.Add(move.from);
  }
  // A FROM/ widens the extents but has no cost, and it enters no tool in the list.
  if (move.kind == MoveKind::From) {
    hasFrom_ = true;
    return;
  }
  Count(move);

  const MoveCost cost = CostOf(move, rapidMmPerMinute_);
  // A hole counts among its tool's moves as among all moves.
  ToolUse* tool = Tool(move.tool);
  if (tool != nullptr)
    ++tool->moves;
  else
    ++unlistedToolMoves_;
  if (move.kind == MoveKind::Hole) return AddHole(cost);
  // The rapid flag decides here, not the kind: an arc with the flag set is counted as an arc, yet
  // its length goes to the rapid total.
  if (move.rapid) {
    rapidLength_ += cost.length;
    rapidMinutes_ += cost.minutes.value_or(0);
    return;
  }
  feedLength_ += cost.length;
  if (tool != nullptr) tool->feedLength += cost.length;
  if (cost.minutes)
    feedMinutes_ += *cost.minutes;
  else
    untimedFeedLength_ += cost.length;
}

ToolUse* ToolpathStatistics::Tool(int number) {
  // Nearly every call asks for the tool of the call before.
  if (lastSlot_ < tools_.size() && tools_[lastSlot_].number == number) return &tools_[lastSlot_];
  const int slot = ToolSlot(number);
  if (slot >= 0) {
    lastSlot_ = static_cast<std::size_t>(slot);
    return &tools_[lastSlot_];
  }
  // With 64 tools listed, a 65th gets null and its moves go to unlistedToolMoves_. Adding a tool
  // may move the list in memory, so a returned pointer holds only until the next new tool.
  if (tools_.size() == kMaxTools) return nullptr;
  tools_.push_back({number, 0, 0});
  lastSlot_ = tools_.size() - 1;
  return &tools_.back();
}

int ToolpathStatistics::ToolSlot(int tool) const {
  for (std::size_t i = 0; i < tools_.size(); ++i)
    if (tools_[i].number == tool) return static_cast<int>(i);
  return -1;
}

void ToolpathStatistics::OnPassedOver(std::string_view word) {
  std::string upper(word.substr(0, 32));
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  for (WordCount& entry : passedOver_)
    if (entry.word == upper) {
      ++entry.count;
      return;
    }
  // Words already listed go on counting when the list is full; only new ones fall to otherWords_.
  if (passedOver_.size() == kMaxWords) {
    ++otherWords_;
    return;
  }
  passedOver_.push_back({std::move(upper), 1});
}

void ToolpathStatistics::OnSystem(std::string_view word, bool identity) {
  if (!identity) ++movedSystems_;
  std::string upper(word.substr(0, 8));
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  for (WordCount& entry : systems_)
    if (entry.word == upper) {
      ++entry.count;
      return;
    }
  systems_.push_back({std::move(upper), 1});
}

void ToolpathStatistics::OnPartName(std::string_view name) { partName_ = std::string(name.substr(0, kMaxPartName)); }

}  // namespace quorlan::preview
