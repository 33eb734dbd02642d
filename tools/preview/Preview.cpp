/*
 * Settles how the input is to be read before anything is measured or drawn, then draws it. The
 * systems rule is chosen first, then the arc rule, and both passes of DrawPreview use the same
 * pair, so the extents measured by the first fit the moves drawn by the second. The reasons for
 * each choice are collected in the legend facts, and the legend is drawn last, once the statistics
 * and the renderer's figures are known.
 */
#include "tools/preview/Preview.h"

#include <filesystem>

#include "platform/Paths.h"
#include "tools/preview/ArcVote.h"
#include "tools/preview/LegendDrawing.h"
#include "tools/preview/LineMapBeside.h"
#include "tools/preview/PictureLayout.h"
#include "tools/preview/PreviewRenderer.h"
#include "tools/preview/ToolpathInterpreter.h"
#include "tools/preview/ViewGuides.h"

namespace preview {
namespace {

// Without a newline find gives npos, and substr then returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The first test that can answer wins, and each path sets `why` for the legend. An INC file
// converted without -W, for example, matches none of the tests and ends at kApply.
SystemsRule ChooseSystemsRule(const PreviewRequest& request, const ToolpathSource& source, std::string& why) {
  if (request.systems) {
    why = "as asked (--systems)";
    return *request.systems;
  }
  if (source.kind() == InputKind::kInc && request.conversion.worldCoordinates) {
    why = "-W writes the moves in the part's system";
    return SystemsRule::kIgnore;
  }
  if (source.kind() == InputKind::kApt) {
    // An APT file without a usable line map falls through to the default below.
    if (const std::optional<WrittenWith> written = ReadLineMapBeside(source.path())) {
      why = written->worldCoordinates ? "from the line map beside the file: written with -W"
                                      : "from the line map beside the file: written without -W";
      return written->worldCoordinates ? SystemsRule::kIgnore : SystemsRule::kApply;
    }
  }
  why = "the moves after each are written in it";
  return SystemsRule::kApply;
}

/// Statements to both sinks.
class StatementTee : public IStatementSink {
 public:
  StatementTee(IStatementSink& a, IStatementSink& b) : a_(a), b_(b) {}
  void Statement(std::string_view text, std::uint64_t line) override {
    a_.Statement(text, line), b_.Statement(text, line);
  }
  void Comment(std::string_view text, std::uint64_t line) override { a_.Comment(text, line), b_.Comment(text, line); }
  void EndOfInput() override { a_.EndOfInput(), b_.EndOfInput(); }

 private:
  IStatementSink& a_;
  IStatementSink& b_;
};

// The systems rule must be settled before this call, because the voting pass interprets the moves
// under it. A request or an INC file is answered without reading the input.
ArcDecision ChooseArcs(const PreviewRequest& request, const ToolpathSource& source, SystemsRule systems) {
  if (request.arcs) return {*request.arcs, "as asked (--arcs)", {}, {}};
  if (source.kind() == InputKind::kInc) return {ArcConvention::kCounterClockwise, "quorlan's own output", {}, {}};
  // A pass of its own: every arc of the file votes, read as its axis is given.
  ArcVote vote;
  ToolpathInterpreter interpreter(vote, {ArcConvention::kCounterClockwise, systems});
  DialectDetector words;
  // One read feeds both the votes and the word detector, and DecideArcs weighs the two together.
  StatementTee both(interpreter, words);
  (void)source.Read(both);
  return DecideArcs(vote, words.Result());
}

}  // namespace

InterpreterRules ChooseReadingRules(const PreviewRequest& request, const ToolpathSource& source, LegendFacts& facts) {
  InterpreterRules rules;
  rules.systems = ChooseSystemsRule(request, source, facts.systemsReason);
  facts.systemsApplied = rules.systems == SystemsRule::kApply;
  const ArcDecision arcs = ChooseArcs(request, source, rules.systems);
  rules.arcs = arcs.reading;
  facts.arcs = {arcs.reading.file(), arcs.reason, arcs.tieBreak};
  facts.arcPaths = arcs.paths;
  return rules;
}

PreviewSummary DrawPreview(const PreviewRequest& request, ICanvas& canvas) {
  const ToolpathSource source(request.inputPath, request.conversion);
  PreviewSummary summary{ToolpathStatistics(request.rapidMmPerMinute), {}, {}};
  LegendFacts& facts = summary.facts;
  const InterpreterRules rules = ChooseReadingRules(request, source, facts);
  {
    ToolpathInterpreter interpreter(summary.stats, rules);
    summary.firstPass = source.Read(interpreter);
  }

  // The extents are complete only after the first pass, so the layout cannot be built any earlier.
  const PictureLayout layout(request.width, request.height, summary.stats.extents());
  canvas.Begin(layout.width(), layout.height());
  for (int v = 0; v < kViewCount; ++v) canvas.ViewFrame(v, layout.view(v).frame, layout.view(v).title);
  DrawViewGuides(canvas, layout, summary.stats.units());
  facts.gridStep = GridStep(layout);

  PreviewRenderer renderer(layout, summary.stats, canvas, request.axisEvery);
  {
    // A new interpreter, so that no position, tool or mode left at the end of the first pass leaks
    // into the drawing.
    ToolpathInterpreter interpreter(renderer, rules);
    (void)source.Read(interpreter);  // the same input again: its messages were kept from the first pass
  }
  renderer.Finish();

  facts.fileName = platform::Utf8FromPath(platform::PathFromUtf8(request.inputPath).filename());
  facts.convertedFromInc = source.kind() == InputKind::kInc;
  // Taken from the renderer, since a request of 0 leaves the interval to be chosen.
  facts.axisEvery = renderer.axisEvery();
  facts.truncatedStatements = summary.firstPass.truncatedStatements;
  if (!summary.firstPass.converted) facts.conversionProblem = FirstLine(summary.firstPass.messages);
  DrawLegend(canvas, layout.legend(), LegendLines(summary.stats, facts));
  canvas.End();
  return summary;
}

}  // namespace preview
