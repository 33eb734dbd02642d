/*
 * Builds the interactive page from two readings of the same input. The first feeds the statistics
 * and a count-only DisplayPath, while CountingReader measures the text. These results decide the
 * thinning plan and whether the text is kept whole, and the second reading gathers display moves,
 * text and, for an INC file, record origins in a Collector. The legend and the facts are then
 * written as JSON and handed to WritePage with pointers to the collected data. Both readings use
 * the same interpreter rules, so that the counts hold for the second one.
 */
#include "tools/preview/HtmlPreview.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "inc/RecordTypes.h"
#include "platform/Paths.h"
#include "tools/preview/HtmlPage.h"
#include "tools/preview/HtmlText.h"
#include "tools/preview/Legend.h"
#include "tools/preview/LineOriginJoin.h"
#include "tools/preview/Palette.h"
#include "tools/preview/ToolpathInterpreter.h"

namespace preview {
namespace {

/// Both sinks hear every move and fact.
class TeeSink : public IToolpathSink {
 public:
  // Only references are kept, so both sinks must outlive the tee. A callback added to
  // IToolpathSink has to be forwarded here as well, or neither sink hears it.
  TeeSink(IToolpathSink& a, IToolpathSink& b) : a_(a), b_(b) {}
  void OnMove(const Move& move) override { a_.OnMove(move), b_.OnMove(move); }
  void OnPassedOver(std::string_view word) override { a_.OnPassedOver(word), b_.OnPassedOver(word); }
  void OnToolChange(int tool) override { a_.OnToolChange(tool), b_.OnToolChange(tool); }
  void OnUnits(Units units) override { a_.OnUnits(units), b_.OnUnits(units); }
  void OnPartName(std::string_view name) override { a_.OnPartName(name), b_.OnPartName(name); }
  void OnSystem(std::string_view word, bool identity) override {
    a_.OnSystem(word, identity), b_.OnSystem(word, identity);
  }

 private:
  IToolpathSink& a_;
  IToolpathSink& b_;
};

/// The first pass: statements to the interpreter, and the text counted.
class CountingReader : public IStatementSink {
 public:
  explicit CountingReader(ToolpathInterpreter& interpreter) : interpreter_(interpreter) {}
  void Statement(std::string_view text, std::uint64_t line) override { interpreter_.Statement(text, line); }
  void PhysicalLine(std::string_view text, std::uint64_t line) override {
    // The extra byte stands for the line end, which is not part of the text passed in.
    textBytes += text.size() + 1;
    lines = line;
  }
  void EndOfInput() override { interpreter_.EndOfInput(); }
  std::uint64_t textBytes = 0;
  std::uint64_t lines = 0;

 private:
  ToolpathInterpreter& interpreter_;
};

bool IsGoto(std::string_view statement) {
  if (statement.size() < 4) return false;
  // Clearing bit 0x20 turns lower case into upper case, so "goto" matches too. Only the first four
  // characters count, and a leading blank prevents a match.
  for (std::size_t i = 0; i < 4; ++i)
    if ((statement[i] & ~0x20) != "GOTO"[i]) return false;
  return true;
}

/// The second pass: display moves, the text beside them and their records.
class Collector : public IStatementSink, public IDisplayMoveListener {
 public:
  // display_ must be declared before interpreter_, which is handed a reference to it. Passing
  // `this` this early works because DisplayPath's constructor only stores the listener.
  Collector(const ThinningPlan& plan, const HtmlRequest& request, InterpreterRules rules, bool wholeText,
            bool withOrigins)
      : display_(plan, request.display, false, this), interpreter_(display_, rules), text_(wholeText, request.text) {
    if (withOrigins) join_.emplace();
  }

  void Statement(std::string_view text, std::uint64_t line) override {
    // Cleared before the interpreter runs, because DisplayMoveStarted sets it during that call;
    // the text then learns whether a display move began. Needs raised by the statement also reach
    // the join before it is told how far the input has passed.
    started_ = false;
    interpreter_.Statement(text, line);
    text_.StatementEnd(started_, IsGoto(text));
    if (join_) join_->Passed(interpreter_.OldestPendingLine());
  }
  void PhysicalLine(std::string_view text, std::uint64_t line) override { text_.Line(text, line); }
  void EndOfInput() override {
    // The interpreter ends first, so that a display move begun at this point can still register
    // its line before the join finishes.
    interpreter_.EndOfInput();
    if (join_) join_->Finish();
  }
  void DisplayMoveStarted(std::size_t, std::uint64_t line) override {
    started_ = true;
    if (join_) join_->Need(line);
  }

  DisplayPath& display() { return display_; }
  ProgramText& text() { return text_; }
  // Null unless the input is an INC file; the pointer is valid as long as the collector.
  LineOriginJoin* join() { return join_ ? &*join_ : nullptr; }

 private:
  DisplayPath display_;
  ToolpathInterpreter interpreter_;
  ProgramText text_;
  std::optional<LineOriginJoin> join_;
  bool started_ = false;
};

std::string Number(double value) {
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(value)) return "null";
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

std::string Colour(Rgb c) {
  // Seven characters and the terminating zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

/// 1, 2 or 5 times a power of ten, about a tenth of the part's largest side.
double GridStepFor(const Box3& box) {
  const Vec3 size = box.size();
  const double largest = std::max({size.x, size.y, size.z});
  // An extent that is zero, NaN or infinite has no usable logarithm, so it gives a step of 0.
  if (!(largest > 0) || !std::isfinite(largest)) return 0;
  // A largest side of 130 gives rough 13 and power 10; 10 is too small, so the step is 20. A side
  // of 0.8 gives 0.08 and 0.01, where even 0.05 is too small, and the last line returns 0.1.
  const double rough = largest / 10;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * power >= rough) return m * power;
  return 10 * power;
}

std::string LegendJson(const std::vector<LegendLine>& lines) {
  std::string json = "[";
  for (const LegendLine& line : lines) {
    // Anything beyond the opening bracket means that an entry came before.
    if (json.size() > 1) json += ',';
    const char* kind = line.kind == LegendLine::Kind::kTitle     ? "title"
                       : line.kind == LegendLine::Kind::kHeading ? "heading"
                                                                 : "text";
    json += "{\"kind\":\"" + std::string(kind) + "\",\"text\":" + JsonString(line.text);
    // Colour, rapid, dash and marker are written only where they apply, so a reader of the JSON
    // must accept their absence.
    if (line.swatch) {
      json += ",\"colour\":\"" + Colour(line.swatch->colour) +
              "\",\"rapid\":" + (line.swatch->kind == LineKind::kRapid ? "true" : "false") +
              ",\"dash\":" + std::to_string(line.swatch->dash);
    }
    if (line.marker) json += ",\"marker\":true";
    json += '}';
  }
  return json + "]";
}

std::string ThinningText(const std::vector<ThinningStep>& steps, const char* unit) {
  std::string text;
  for (const ThinningStep& step : steps) {
    text += text.empty() ? "merged within " : "; from line " + std::to_string(step.fromLine) + " within ";
    // The figure shown is the step's tolerance times the square root of 2: a tolerance of 0.01
    // reads as about 0.0141. An infinite step gets words instead, without a unit.
    text += std::isinf(step.tolerance) ? std::string("any distance (display limit reached)")
                                       : FormatNumber(step.tolerance * std::sqrt(2.0), 4) + unit;
  }
  return text;
}

}  // namespace

PreviewSummary WriteHtmlPreview(const HtmlRequest& request, std::ostream& out) {
  const PreviewRequest& preview = request.preview;
  const ToolpathSource source(preview.inputPath, preview.conversion);
  PreviewSummary summary{ToolpathStatistics(preview.rapidMmPerMinute), {}, {}};
  // A reference into the summary that is returned, so facts filled in further down reach the
  // caller too.
  LegendFacts& facts = summary.facts;
  const InterpreterRules rules = ChooseReadingRules(preview, source, facts);

  DisplayPath counter({}, request.display, true);
  TeeSink tee(summary.stats, counter);
  ToolpathInterpreter firstInterpreter(tee, rules);
  CountingReader firstReader(firstInterpreter);
  summary.firstPass = source.Read(firstReader);

  const Box3& box = summary.stats.extents();
  const double diagonal = box.empty() ? 0 : Length(box.size());
  ThinningPlan plan;
  // With the default limits, up to 180,000 moves and 360,000 vertices are drawn unthinned. The
  // margin leaves room below the point where DisplayPath starts to merge everything into one move.
  const bool fits =
      counter.moves() <= request.display.moves * 9 / 10 && counter.vertices() <= request.display.vertices * 9 / 10;
  if (!fits) {
    // The start is 1/65536 of the diagonal, about 0.015 for a diagonal of 1000, and 17 doublings
    // lead to the largest tolerance of twice the diagonal. Without an extent both values are 1e-6,
    // which rules out doubling.
    plan.tolerance = diagonal > 0 ? std::ldexp(diagonal, -16) : 1e-6;
    // FollowSchedule measures progress against this number, so it has to count input moves, not
    // display moves.
    plan.plannedMoves = counter.inputMoves();
    plan.largestTolerance = diagonal > 0 ? 2 * diagonal : plan.tolerance;
  }
  const bool wholeText = firstReader.textBytes <= request.text.bytes;
  const bool fromInc = source.kind() == InputKind::kInc;
  Collector collector(plan, request, rules, wholeText, fromInc);
  (void)source.Read(collector, collector.join());

  facts.fileName = platform::Utf8FromPath(platform::PathFromUtf8(preview.inputPath).filename());
  facts.convertedFromInc = fromInc;
  facts.truncatedStatements = summary.firstPass.truncatedStatements;
  facts.gridStep = GridStepFor(box);
  facts.axisEvery = 1;
  // Only the first line of the messages is kept; without a line break, find returns npos and
  // substr takes the whole text.
  if (!summary.firstPass.converted)
    facts.conversionProblem = summary.firstPass.messages.substr(0, summary.firstPass.messages.find('\n'));

  const DisplayData& display = collector.display().data();
  // The leading blank lets the unit be appended straight to a number; the JSON below skips it with
  // unit + 1. Unknown units give an empty string.
  const char* unit = summary.stats.units() == Units::kInch         ? " in"
                     : summary.stats.units() == Units::kMillimetre ? " mm"
                                                                   : "";
  // LegendLines reads the facts, so they must be complete by now.
  std::vector<LegendLine> legend = LegendLines(summary.stats, facts);
  legend.push_back({LegendLine::Kind::kHeading, "Display", {}, false, false, {}});
  const std::string drawnText = collector.display().steps().empty()
                                    ? "every move drawn: " + std::to_string(display.moveCount()) + " with the holes"
                                    : std::to_string(display.moveCount()) + " display moves for " +
                                          std::to_string(collector.display().inputMoves()) + " moves and holes";
  legend.push_back({LegendLine::Kind::kText, drawnText, {}, false, false, {}});
  if (!collector.display().steps().empty())
    legend.push_back({LegendLine::Kind::kText, ThinningText(collector.display().steps(), unit), {}, false, true, {}});

  std::string tools = "[";
  // Listed in slot order, so that an index in toolSlots finds its tool here. The style comes from
  // the statistics' own slot for the tool number, which need not be the same index.
  for (int number : display.tools) {
    if (tools.size() > 1) tools += ',';
    const LineStyle style = FeedStyle(summary.stats.ToolSlot(number));
    tools += "{\"number\":" + std::to_string(number) + ",\"colour\":\"" + Colour(style.colour) +
             "\",\"dash\":" + std::to_string(style.dash) + "}";
  }
  tools += "]";

  std::string typeNames = "{";
  if (fromInc) {
    // Covers the full range of a one-byte record type; codes without a name are left out.
    for (int code = 0; code < 256; ++code) {
      const std::string_view name = quorlan::inc::RecordType(static_cast<std::uint8_t>(code)).name;
      if (name.empty()) continue;
      if (typeNames.size() > 1) typeNames += ',';
      typeNames += "\"" + std::to_string(code) + "\":" + JsonString(name);
    }
  }
  typeNames += "}";

  const ProgramText& text = collector.text();
  std::string meta =
      "{\"file\":" + JsonString(facts.fileName) + ",\"fromInc\":" + (fromInc ? "true" : "false") +
      ",\"moves\":" + std::to_string(display.moveCount()) +
      ",\"inputMoves\":" + std::to_string(collector.display().inputMoves()) +
      ",\"thinned\":" + (collector.display().steps().empty() ? "false" : "true") +
      ",\"thinning\":" + JsonString(ThinningText(collector.display().steps(), unit)) +
      ",\"units\":" + JsonString(unit[0] != 0 ? std::string(unit + 1) : std::string()) +
      ",\"gridStep\":" + Number(facts.gridStep) + ",\"extents\":" +
      (box.empty() ? std::string("null")
                   : "[" + Number(box.min.x) + "," + Number(box.min.y) + "," + Number(box.min.z) + "," +
                         Number(box.max.x) + "," + Number(box.max.y) + "," + Number(box.max.z) + "]") +
      ",\"tools\":" + tools + ",\"rapidColour\":\"" + Colour(RapidStyle().colour) + "\",\"axisColour\":\"" +
      Colour(ToolAxisStyle().colour) + "\",\"legend\":" + LegendJson(legend) + ",\"recordTypes\":" + typeNames +
      ",\"text\":{\"whole\":" + (text.whole() ? "true" : "false") + ",\"lines\":" + std::to_string(firstReader.lines) +
      ",\"cutFrom\":" + std::to_string(text.cutFrom()) + "},\"problem\":" + JsonString(facts.conversionProblem) + "}";

  PageContent content;
  content.title = facts.fileName + " - quorlan-preview";
  content.metaJson = meta;
  // The display, origins and text stay owned by the collector, so the page must be written before
  // it goes out of scope.
  content.display = &display;
  content.origins = collector.join() != nullptr ? &collector.join()->origins() : nullptr;
  content.text = &text;
  WritePage(out, content);
  return summary;
}

}  // namespace preview
