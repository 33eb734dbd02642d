#pragma once
// What the program says on standard error about a run beyond its messages:
// warnings about records the converter passed over or that wrote nothing,
// and the -STATS table. Both come from the summary the core hands over at
// the end of a run; neither touches the APT file or the exit status.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "context/ConversionObserver.h"
#include "context/ConversionSummary.h"

namespace quorlan::app {

/// The family a record type belongs to, for the statistics ("Bewegung",
/// "Werkzeuge", ...); codes the converter does not know give "unbekannt".
std::string_view RecordFamilyName(std::uint8_t code);

/// One "quorlan: Warnung: ..." line per kind of thing worth knowing, in a
/// fixed order; none for a clean run. `debugComments`: -DEBUG was on, so the
/// unknown records are in the APT file as comments. `file`, when given,
/// follows the prefix ("quorlan: Warnung: a.inc: ...").
std::vector<std::string> WarningLines(const context::ConversionSummary& summary, bool debugComments,
                                      std::string_view file = {});

/// The warning lines as one message box's text: each line without the
/// "quorlan: Warnung: " that standard error needs, separated by blank lines.
std::string WarningBoxText(const std::vector<std::string>& lines);

/// Adds the counts of `more` to `total` (folder mode sums its files).
void AddSummary(context::ConversionSummary& total, const context::ConversionSummary& more);

/// The -STATS table: records by family, statements, tools, time and MB/s.
std::string StatisticsTable(const context::ConversionSummary& summary, double seconds);

/// Passes everything on to `inner` and keeps the last summary.
class SummaryKeeper : public context::IConversionObserver {
 public:
  explicit SummaryKeeper(context::IConversionObserver& inner) : inner_(inner) {}
  void ShowMessage(const std::string& text) override { inner_.ShowMessage(text); }
  void ProgressStarted(std::uint64_t length) override { inner_.ProgressStarted(length); }
  void ProgressPosition(std::uint64_t position) override { inner_.ProgressPosition(position); }
  void LookingAhead(std::uint64_t position) override { inner_.LookingAhead(position); }
  void ManySteps(std::uint64_t recordOffset, std::uint64_t done, std::uint64_t total) override {
    inner_.ManySteps(recordOffset, done, total);
  }
  void ProgressFinished() override { inner_.ProgressFinished(); }
  void ConversionFinished(const context::ConversionSummary& summary) override {
    summary_ = summary;
    finished_ = true;
    inner_.ConversionFinished(summary);
  }
  /// False when the run ended before it reached the records (a file that
  /// could not be opened).
  bool finished() const { return finished_; }
  const context::ConversionSummary& summary() const { return summary_; }

 private:
  context::IConversionObserver& inner_;
  context::ConversionSummary summary_;
  bool finished_ = false;
};

}  // namespace quorlan::app
