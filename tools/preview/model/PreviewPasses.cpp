/*
 * Drives a preview from request to finished output. The reading rules are settled first and shared
 * by both passes, so the moves that were counted are the moves that get drawn. Each pass sends the
 * source's statements through a PassReader into an interpreter, which emits moves to its sink,
 * while physical lines go straight to the output. Between the passes RequireMoves() stops an input
 * without moves, before the output has begun.
 */
#include "tools/preview/model/PreviewPasses.h"

#include <filesystem>

#include "platform/Paths.h"
#include "tools/preview/model/ArcVote.h"
#include "tools/preview/model/ToolpathTee.h"
#include "tools/preview/read/LineMapBeside.h"

namespace quorlan::preview {
namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The first rule that applies wins: the explicit request, then what is known of how the moves were
// written, then the default of applying the systems. `why` is set on every path, for the legend.
SystemsRule ChooseSystemsRule(const PreviewRequest& request, const ToolpathSource& source, std::string& why) {
  if (request.systems) {
    why = "as asked (--systems)";
    return *request.systems;
  }
  if (source.kind() == InputKind::Inc && request.conversion.worldCoordinates) {
    why = "-W writes the moves in the part's system";
    return SystemsRule::Ignore;
  }
  // Without a readable line map the choice falls through to the default below.
  if (source.kind() == InputKind::Apt) {
    if (const std::optional<WrittenWith> written = ReadLineMapBeside(source.path())) {
      why = written->worldCoordinates ? "from the line map beside the file: written with -W"
                                      : "from the line map beside the file: written without -W";
      return written->worldCoordinates ? SystemsRule::Ignore : SystemsRule::Apply;
    }
  }
  why = "the moves after each are written in it";
  return SystemsRule::Apply;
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

ArcDecision ChooseArcs(const PreviewRequest& request, const ToolpathSource& source, SystemsRule systems) {
  if (request.arcs) return {*request.arcs, "as asked (--arcs)", {}, {}};
  // An INC file needs no vote, which saves the extra pass over the input.
  if (source.kind() == InputKind::Inc) return {ArcConvention::CounterClockwise, "quorlan's own output", {}, {}};
  // A pass of its own: every arc of the file votes, read as its axis is given.
  ArcVote vote;
  ToolpathInterpreter interpreter(vote, {ArcConvention::CounterClockwise, systems});
  // One read serves both judges: the interpreter turns arcs into votes while the detector looks at
  // the words of the same statements.
  DialectDetector words;
  StatementTee both(interpreter, words);
  (void)source.Read(both);
  return DecideArcs(vote, words.Result());
}

/// One pass: statements through the interpreter, physical lines and the
/// progress of the statements to the output.
class PassReader : public IStatementSink {
 public:
  enum class Pass { First, Second };
  PassReader(ToolpathInterpreter& interpreter, IPreviewOutput& output, Pass pass)
      : interpreter_(interpreter), output_(output), pass_(pass) {}
  void Statement(std::string_view text, std::uint64_t line) override {
    interpreter_.Statement(text, line);
    // Asked only after the interpreter has taken the statement, so a curve or circle it has just
    // opened already holds the line back.
    if (pass_ == Pass::Second) output_.StatementPassed(interpreter_.OldestPendingLine());
  }
  void PhysicalLine(std::string_view text, std::uint64_t line) override {
    if (pass_ == Pass::First)
      output_.FirstPassLine(text, line);
    else
      output_.SecondPassLine(text, line);
  }
  void EndOfInput() override {
    // The interpreter ends first, since a curve still open at the end of the input becomes a move
    // only here; the output must have it before it hears that the pass is over.
    interpreter_.EndOfInput();
    if (pass_ == Pass::Second) output_.SecondPassEnded();
  }

 private:
  ToolpathInterpreter& interpreter_;
  IPreviewOutput& output_;
  Pass pass_;
};

/// @throw std::runtime_error when the first pass found nothing to show.
void RequireMoves(const PreviewSummary& summary, const ToolpathSource& source) {
  // A conversion that stopped part way still passes if it yielded any move; its problem then goes
  // into the facts instead of an exception.
  if (summary.stats.counts().total() > 0) return;
  if (source.empty()) throw std::runtime_error("\"" + source.path() + "\" is empty: it has no moves to show");
  std::string why = "\"" + source.path() + "\" has no moves to show";
  if (!summary.firstPass.converted)
    why += ": its conversion stopped: " + FirstLine(summary.firstPass.messages);
  else if (source.kind() == InputKind::Apt)
    why += " (no GOTO/, GOHOME/ or curve statement in it)";
  throw std::runtime_error(why);
}

}  // namespace

InterpreterRules ChooseReadingRules(const PreviewRequest& request, const ToolpathSource& source, LegendFacts& facts) {
  InterpreterRules rules;
  // The systems come before the arcs, because the arc vote interprets the file and must place its
  // moves the same way as the later passes.
  rules.systems = ChooseSystemsRule(request, source, facts.systemsReason);
  facts.systemsApplied = rules.systems == SystemsRule::Apply;
  const ArcDecision arcs = ChooseArcs(request, source, rules.systems);
  rules.arcs = arcs.reading;
  facts.arcs = {arcs.reading.file(), arcs.reason, arcs.tieBreak};
  facts.arcPaths = arcs.paths;
  facts.arcsForced = request.arcs.has_value();
  return rules;
}

PreviewSummary RunPreview(const PreviewRequest& request, IPreviewOutput& output) {
  const ToolpathSource source(request.inputPath, request.conversion);
  PreviewSummary summary{ToolpathStatistics(request.rapidMmPerMinute), {}, {}};
  LegendFacts& facts = summary.facts;
  const InterpreterRules rules = ChooseReadingRules(request, source, facts);
  {
    // Interpreter and reader live for one pass only, so the second pass starts again without a
    // position, tool or feed left over from the first.
    ToolpathTee sinks(summary.stats, output.FirstPassMoves());
    ToolpathInterpreter interpreter(sinks, rules);
    PassReader reader(interpreter, output, PassReader::Pass::First);
    summary.firstPass = source.Read(reader);
  }
  RequireMoves(summary, source);

  facts.fileName = platform::Utf8FromPath(platform::PathFromUtf8(request.inputPath).filename());
  facts.convertedFromInc = source.kind() == InputKind::Inc;
  facts.truncatedStatements = summary.firstPass.truncatedStatements;
  // Just the first line of the messages is kept, as in the exception text of RequireMoves().
  if (!summary.firstPass.converted) facts.conversionProblem = FirstLine(summary.firstPass.messages);

  // From here on the output has begun; the rules and the facts gathered so far no longer change in
  // this function.
  output.Begin(summary);
  {
    ToolpathInterpreter interpreter(output.SecondPassMoves(), rules);
    PassReader reader(interpreter, output, PassReader::Pass::Second);
    (void)source.Read(reader, output.Origins());  // the same input again: its messages were kept from the first pass
  }
  output.Finish(summary);
  return summary;
}

}  // namespace quorlan::preview
