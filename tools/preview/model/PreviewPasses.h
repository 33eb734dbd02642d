#pragma once
// The one driver of every preview (SVG, PNG, the interactive page): how the
// file is read (ChooseReadingRules, with a pass of its own when an APT file's
// arcs vote), then two passes over it, neither of which keeps anything that
// grows with the file. The first gathers the statistics (the extents, the
// legend's figures) and whatever the output counts beside them; only when it
// found moves does the output begin (open its file); the second pass hands
// every move to the output, which then finishes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/preview/model/ArcConvention.h"
#include "tools/preview/model/Legend.h"
#include "tools/preview/model/ToolpathInterpreter.h"
#include "tools/preview/model/ToolpathStatistics.h"
#include "tools/preview/read/ToolpathSource.h"

namespace quorlan::preview {

struct PreviewRequest {
  std::string inputPath;
  context::ConversionSettings conversion;  ///< used when the input is an INC file
  double rapidMmPerMinute = kDefaultRapidMmPerMinute;
  std::optional<ArcConvention> arcs;   ///< none: as the file's arcs decide
  std::optional<SystemsRule> systems;  ///< none: as the input says
};

struct PreviewSummary {
  ToolpathStatistics stats;
  LegendFacts facts;
  PassResult firstPass;
};

/// How the moves are read, for every kind of preview: the arc convention (as
/// asked, quorlan's own for an INC file, else as the tangency of the file's
/// arcs decides in a pass of its own, per named tool path where they say so
/// clearly, the file's words breaking a tie) and whether the moves after MCS/
/// and CSYS/ are placed in those systems (as asked, not for an INC file
/// converted with -W or an APT file whose line map says it was written with
/// -W, whose moves are already in the part's system, else yes). `facts` gets
/// the legend's account of both.
InterpreterRules ChooseReadingRules(const PreviewRequest& request, const ToolpathSource& source, LegendFacts& facts);

/// What one kind of preview adds to the two passes.
class IPreviewOutput {
 public:
  virtual ~IPreviewOutput() = default;

  /// The first pass: the moves beside the statistics (none by default), and every physical line.
  virtual IToolpathSink* FirstPassMoves() { return nullptr; }
  virtual void FirstPassLine(std::string_view text, std::uint64_t line) { (void)text, (void)line; }
  /// Between the passes, after a first pass that found moves: the output
  /// opens and begins from what the first pass found.
  virtual void Begin(const PreviewSummary& first) = 0;
  /// The second pass: the moves, every physical line, after each statement
  /// the lowest line a later move can still begin at, and (INC input) which
  /// record wrote which lines.
  virtual IToolpathSink& SecondPassMoves() = 0;
  virtual void SecondPassLine(std::string_view text, std::uint64_t line) { (void)text, (void)line; }
  virtual void StatementPassed(std::uint64_t oldestPendingLine) { (void)oldestPendingLine; }
  virtual ILineOriginSink* Origins() { return nullptr; }
  virtual void SecondPassEnded() {}
  /// After the second pass; `summary` is the first pass's with the facts
  /// every output shares (the file, how it was read, what stopped it).
  virtual void Finish(PreviewSummary& summary) = 0;
};

/// @throw std::runtime_error when the input cannot be read, is neither an
/// APT text nor an INC file, or has no moves; then the output never began.
PreviewSummary RunPreview(const PreviewRequest& request, IPreviewOutput& output);

}  // namespace quorlan::preview
