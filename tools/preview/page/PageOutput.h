#pragma once
// The interactive page: one self-contained HTML file with the toolpath in 3D,
// its legend and its program text (viewer/ holds the page's own script), made
// in the driver's two passes (PreviewPasses). The first chooses the display's
// tolerance (ToleranceLadder) and counts the text; the second gathers the
// display moves with the machine state at each, streams the program text into
// the page and, for an INC file, pairs each display move with the record
// behind it. What is gathered is bounded by the limits, so the page and the
// memory stay bounded for any input.

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

#include "tools/preview/model/ArcVote.h"
#include "tools/preview/model/DisplayPath.h"
#include "tools/preview/model/PreviewPasses.h"
#include "tools/preview/model/ToleranceLadder.h"
#include "tools/preview/page/PageFacts.h"
#include "tools/preview/page/ProgramText.h"

namespace quorlan::preview {

struct PageLimits {
  DisplayLimits display;
  TextLimits text;
};

/// The page's facts (q-meta) at their largest: every tool slot (65535) with
/// a cutter statement whose every character is escaped (6 bytes each), every
/// named tool path listed (kMaxOperations and one more) the same, the paths
/// whose arcs read otherwise, and the legend and record names (their lists
/// are capped: under 1 MB).
constexpr std::uint64_t WorstCaseFactsBytes() {
  const std::uint64_t tools = std::uint64_t{DisplayPath::kNoSlot} * (160 + 6 * Cutter::kMaxStatement);
  const std::uint64_t operations = (std::uint64_t{kMaxOperations} + 1) * (40 + 6 * OperationName::kMaxStatement);
  const std::uint64_t arcPaths = std::uint64_t{ArcVote::kMaxPaths} * 160;
  return tools + operations + arcPaths + (1u << 20);
}

/// The largest page these limits allow: every array full, in base64, the
/// program text's stream at its bound, beside the page's own files (under
/// 1 MB) and its facts.
constexpr std::uint64_t WorstCasePageBytes(const PageLimits& limits) {
  const DisplayLimits& display = limits.display;
  const TextLimits& text = limits.text;
  // Per display move: end, flags, tool, two lines, merged count, axis, its
  // state (feed, spindle, coolant, cutcom, time, length, operation), one arc
  // entry, and its record's offset, number and type.
  const std::uint64_t perMove = 4 + 1 + 2 + 8 + 8 + 4 + 12 + (4 + 4 + 1 + 1 + 8 + 8 + 2) + (4 + 32) + 8 + 8 + 1;
  // Restart points: one per blockBytes of text at most, the text at most
  // 1032 times its stream (deflate's best), 16 bytes each.
  const std::uint64_t restarts = 16 * (text.streamBytes * 1032 / text.blockBytes + 1);
  const std::uint64_t binary = display.moves * perMove + display.vertices * 12 + text.streamBytes + restarts;
  // base64, with the closing of each part of the text.
  return binary / 3 * 4 + 64 + 64 * (text.streamBytes / text.partBytes + 1) + (1u << 20) + WorstCaseFactsBytes();
}

/// With the limits every page is written with, a page stays under 1.12 GB
/// (1.01 GB of it the program text at its bound) for any input.
static_assert(WorstCasePageBytes(PageLimits{}) < 1'120'000'000ull, "a page must stay under 1.12 GB");

class PageOutput : public IPreviewOutput {
 public:
  /// Opens the page's stream; called once, between the passes.
  using StreamOpener = std::function<std::ostream&()>;

  PageOutput(PageLimits limits, StreamOpener open);
  ~PageOutput() override;

  IToolpathSink* FirstPassMoves() override { return &ladder_; }
  void FirstPassLine(std::string_view text, std::uint64_t line) override;
  void Begin(const PreviewSummary& first) override;
  IToolpathSink& SecondPassMoves() override;
  void SecondPassLine(std::string_view text, std::uint64_t line) override;
  void StatementPassed(std::uint64_t oldestPendingLine) override;
  ILineOriginSink* Origins() override;
  void SecondPassEnded() override;
  void Finish(PreviewSummary& summary) override;

 private:
  struct Gathered;

  PageLimits limits_;
  StreamOpener open_;
  ToleranceLadder ladder_;
  std::uint64_t textBytes_ = 0;
  std::uint64_t lines_ = 0;
  std::ostream* out_ = nullptr;
  std::unique_ptr<Gathered> gathered_;
};

/// The page of a file written to `out`.
/// @throw as RunPreview.
PreviewSummary WritePage(const PreviewRequest& request, const PageLimits& limits, std::ostream& out);

}  // namespace quorlan::preview
