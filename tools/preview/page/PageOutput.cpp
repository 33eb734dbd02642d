/*
 * Carries the results of the first pass into the second and puts the page together in stream
 * order. Begin needs the whole first pass: it takes the tolerance from the ladder, decides from
 * the text's size whether to compress, opens the stream and builds Gathered. From then on the
 * program text flows into the stream while moves, names and origins are held back, and Finish
 * writes them behind it. `gathered_` and `out_` are null until Begin, so the methods of the second
 * pass must not be called earlier.
 */
#include "tools/preview/page/PageOutput.h"

#include <optional>
#include <string>
#include <vector>

#include "tools/preview/model/LineOriginJoin.h"
#include "tools/preview/model/ToolpathTee.h"
#include "tools/preview/page/HtmlPage.h"
#include "tools/preview/page/PageFacts.h"

namespace quorlan::preview {
namespace {

/// The named tool paths as they begin, at most kMaxOperations; the page
/// shows the statement that names each.
class OperationList : public IToolpathSink {
 public:
  void OnMove(const Move&) override {}
  void OnOperation(std::uint32_t index, std::string_view statement, std::uint64_t line) override {
    // The index just past the limit adds one closing entry and later ones are ignored;
    // WorstCaseFactsBytes counts on that single extra entry.
    if (index < kMaxOperations)
      names.push_back({std::string(statement.substr(0, OperationName::kMaxStatement)), line});
    else if (index == kMaxOperations)
      names.push_back({"(later tool paths)", line});
  }
  std::vector<OperationName> names;
};

}  // namespace

/// What the second pass gathers: the display moves with their records, the
/// named tool paths, and the program text on its way into the page.
struct PageOutput::Gathered : IDisplayMoveListener {
  // Members are built in the order they are declared, so `display` and `operations` must stay
  // above `moves`, which is given both.
  Gathered(double tolerance, const PageLimits& limits, double rapidMmPerMinute, std::ostream& out, bool compressed,
           bool withOrigins)
      : display(tolerance, limits.display, false, this, rapidMmPerMinute),
        moves(display, &operations),
        text(out, compressed, limits.text) {
    if (withOrigins) join.emplace();
  }
  void DisplayMoveStarted(std::size_t, std::uint64_t line) override {
    if (join) join->Need(line);
  }

  DisplayPath display;
  OperationList operations;
  ToolpathTee moves;
  ProgramText text;
  std::optional<LineOriginJoin> join;
};

PageOutput::PageOutput(PageLimits limits, StreamOpener open)
    : limits_(limits), open_(std::move(open)), ladder_(limits.display) {}

// Defaulted here, where Gathered is a complete type, as the unique_ptr needs in order to delete
// it.
PageOutput::~PageOutput() = default;

void PageOutput::FirstPassLine(std::string_view text, std::uint64_t line) {
  // The extra byte is the line end, counted the same way as in ProgramText::Line.
  textBytes_ += text.size() + 1;
  lines_ = line;
}

void PageOutput::Begin(const PreviewSummary& first) {
  out_ = &open_();
  WritePageStart(*out_, first.facts.fileName + " - quorlan-preview");
  // A text of exactly `plainBytes` is still written plain.
  gathered_ = std::make_unique<Gathered>(ladder_.Chosen(), limits_, first.stats.rapidMmPerMinute(), *out_,
                                         textBytes_ > limits_.text.plainBytes, first.facts.convertedFromInc);
}

IToolpathSink& PageOutput::SecondPassMoves() { return gathered_->moves; }

void PageOutput::SecondPassLine(std::string_view text, std::uint64_t line) { gathered_->text.Line(text, line); }

void PageOutput::StatementPassed(std::uint64_t oldestPendingLine) {
  if (gathered_->join) gathered_->join->Passed(oldestPendingLine);
}

ILineOriginSink* PageOutput::Origins() { return gathered_->join ? &*gathered_->join : nullptr; }

void PageOutput::SecondPassEnded() {
  if (gathered_->join) gathered_->join->Finish();
}

void PageOutput::Finish(PreviewSummary& summary) {
  Gathered& gathered = *gathered_;
  // Must come first: it waits for the encoder's thread, after which the text's counts are final
  // and nothing else writes to the stream.
  gathered.text.Finish();
  LegendFacts& facts = summary.facts;
  // Set before PageMetaJson, which reads it through `page.facts`.
  facts.gridStep = GridStepFor(summary.stats.extents());
  facts.axisEvery = 1;
  PageFacts page;
  page.stats = &summary.stats;
  page.facts = &facts;
  page.display = &gathered.display;
  page.operations = &gathered.operations.names;
  page.text = &gathered.text;
  page.lines = lines_;
  PageContent content;
  content.metaJson = PageMetaJson(page);
  content.display = &gathered.display.data();
  content.origins = gathered.join ? &gathered.join->origins() : nullptr;
  content.text = &gathered.text;
  WritePageEnd(*out_, content);
}

PreviewSummary WritePage(const PreviewRequest& request, const PageLimits& limits, std::ostream& out) {
  PageOutput output(limits, [&]() -> std::ostream& { return out; });
  return RunPreview(request, output);
}

}  // namespace quorlan::preview
