/*
 * Converts a folder's files in parallel and reports on each. FolderJobs fixes the list before any
 * thread starts; ConvertFolder's workers draw indices from one atomic counter, run ConvertOne and
 * pass the result to FolderReport, which prints and counts under its mutex. Jobs and settings are
 * only read meanwhile, so the counter and the report are what the workers change in common. Call
 * Finish after ConvertFolder has returned, when the totals cover every job.
 */
#include "app/FolderRun.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "app/LineMapFile.h"
#include "app/RunReport.h"
#include "app/UiTexts.h"
#include "context/ConversionObserver.h"
#include "driver/RunConversion.h"
#include "platform/Paths.h"
#include "platform/Processors.h"

namespace quorlan::app {

namespace fs = std::filesystem;

namespace {

bool HasIncExtension(const fs::path& path) {
  std::string extension = path.extension().string();
  // tolower is undefined for negative values, hence the unsigned char parameter for names with
  // non-ASCII bytes.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".inc";
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", seconds);
  return text;
}

/// A worker's view of one conversion: it keeps what a terminal would show.
class FileObserver : public context::IConversionObserver {
 public:
  void ShowMessage(const std::string& text) override { messages += text + "\n"; }
  void ManySteps(std::uint64_t recordOffset, std::uint64_t done, std::uint64_t total) override {
    // Only the call with nothing done yet adds the warning; later progress calls for the same work
    // would repeat it.
    if (done == 0) warnings.push_back(uitext::ManyStepsWarning(recordOffset, total));
  }
  void ConversionFinished(const context::ConversionSummary& finished) override {
    summary = finished;
    // While this is false the summary is just its default, so FileLine leaves the entry count out
    // and FileDone does not add it to the totals.
    reachedRecords = true;
  }
  std::string messages;
  std::vector<std::string> warnings;
  context::ConversionSummary summary;
  bool reachedRecords = false;
};

FileResult ConvertOne(const FolderJob& job, const context::ConversionSettings& shared, bool lineMap) {
  FileResult result;
  std::error_code ec;
  // The error_code overload does not throw on a file system error but answers false, and the
  // conversion then goes ahead.
  if (shared.warnOverwrite && fs::exists(job.output, ec)) {
    result.outcome = FileOutcome::Skipped;
    return result;
  }
  if (!job.sameOutputAs.empty()) {
    result.outcome = FileOutcome::Failed;
    result.messages = uitext::SameOutput(platform::Utf8FromPath(job.output.filename()),
                                         platform::Utf8FromPath(job.sameOutputAs.filename()));
    return result;
  }
  // Each conversion needs its own paths while other workers read `shared`, so the paths go into a
  // copy.
  context::ConversionSettings settings = shared;
  settings.inputPath = platform::Utf8FromPath(job.input);
  settings.outputPath = platform::Utf8FromPath(job.output);
  FileObserver observer;
  const auto start = std::chrono::steady_clock::now();
  int status = -1;
  if (lineMap) {
    // The writer stands between the run and `observer` and passes messages and the summary on, so
    // the result is filled the same way with or without a map.
    LineMapWriter writer(observer, settings);
    status = driver::RunConversion(settings, writer);
    // Finish must follow the run, because its status helps decide whether the map is kept. A
    // problem with the map becomes a warning and leaves the file's outcome alone.
    if (const std::string problem = writer.Finish(status == 0); !problem.empty())
      observer.warnings.push_back(LineMapWarning(settings.outputPath, problem));
  } else {
    status = driver::RunConversion(settings, observer);
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.outcome = status == 0 ? FileOutcome::Converted : FileOutcome::Failed;
  result.messages = std::move(observer.messages);
  result.warnings = std::move(observer.warnings);
  result.summary = std::move(observer.summary);
  result.reachedRecords = observer.reachedRecords;
  return result;
}

/// The messages on one line: "first line; second line".
std::string OneLine(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  // With the trailing line ends gone, "a\nb\n" becomes "a; b" with no separator left at the end.
  std::string line;
  for (char c : text) line += c == '\n' ? std::string("; ") : std::string(1, c);
  return line;
}

}  // namespace

// Throws std::filesystem::filesystem_error when the input folder cannot be opened.
std::vector<FolderJob> FolderJobs(const fs::path& inputFolder, const fs::path& outputFolder) {
  std::vector<FolderJob> jobs;
  for (const fs::directory_entry& entry : fs::directory_iterator(inputFolder)) {
    std::error_code ec;
    if (!entry.is_regular_file(ec) || !HasIncExtension(entry.path())) continue;
    fs::path output = outputFolder / entry.path().stem();
    // Appended, not set with replace_extension: "a.b.inc" has the stem "a.b", which
    // replace_extension would turn into "a.apt".
    output += ".apt";
    jobs.push_back({entry.path(), output});
  }
  // Directory order is unspecified; sorting makes the report's job list and the choice between
  // clashing files repeatable.
  std::sort(jobs.begin(), jobs.end(), [](const FolderJob& a, const FolderJob& b) { return a.input < b.input; });
  std::map<fs::path, fs::path> firstInput;
  for (FolderJob& job : jobs) {
    // emplace keeps an existing entry, so every later file with this output points to the first
    // one. "a.INC" sorts before "a.inc", so the latter gets sameOutputAs.
    const auto [first, inserted] = firstInput.emplace(job.output, job.input);
    if (!inserted) job.sameOutputAs = first->second;
  }
  return jobs;
}

unsigned WorkerCount(std::int32_t requested, std::size_t files) {
  // With 0 requested, 8 usable processors and 3 files the result is 3; the lower limit of 1
  // matters for an empty list.
  std::size_t count = requested > 0 ? static_cast<std::size_t>(requested) : platform::UsableProcessorCount();
  count = std::min(count, files);
  return static_cast<unsigned>(std::max<std::size_t>(count, 1));
}

std::string FileLine(const FolderJob& job, const FileResult& result) {
  const std::string name = platform::Utf8FromPath(job.input.filename());
  const std::string records = result.reachedRecords ? std::to_string(result.summary.recordsRead) + " " +
                                                          uitext::EntryWord(result.summary.recordsRead) + ", "
                                                    : std::string();
  switch (result.outcome) {
    case FileOutcome::Converted: return uitext::FileConverted(name, records, Seconds(result.seconds));
    case FileOutcome::Failed:
      return uitext::FileFailed(name, records, Seconds(result.seconds), OneLine(result.messages));
    case FileOutcome::Skipped: return uitext::FileSkipped(name, platform::Utf8FromPath(job.output.filename()));
  }
  return name;
}

std::string SummaryLine(const FolderTotals& totals, double seconds) {
  return uitext::FolderSummary(totals.converted, totals.failed, totals.skipped, Seconds(seconds));
}

FolderReport::FolderReport(std::ostream& out, std::size_t files, bool showProgress, bool debugComments)
    : out_(out), files_(files), showProgress_(showProgress), debugComments_(debugComments) {}

// The caller must hold mutex_. The line is overwritten with as many blanks as it has bytes, which
// is at least its width on screen.
void FolderReport::ClearProgressLine() {
  if (progressWidth_ == 0) return;
  out_ << '\r' << std::string(progressWidth_, ' ') << '\r';
  progressWidth_ = 0;
}

void FolderReport::FileDone(const FolderJob& job, const FileResult& result) {
  // Held for the whole function, so that one file's line and warnings stay together and the
  // counters match what is printed.
  std::lock_guard lock(mutex_);
  ++done_;
  switch (result.outcome) {
    case FileOutcome::Converted: ++totals_.converted; break;
    case FileOutcome::Failed: ++totals_.failed; break;
    case FileOutcome::Skipped: ++totals_.skipped; break;
  }
  if (result.reachedRecords) AddSummary(totals_.summary, result.summary);
  // The progress text has no line end, so the file's line would otherwise be written behind it.
  ClearProgressLine();
  out_ << FileLine(job, result) << '\n';
  const std::string name = platform::Utf8FromPath(job.input.filename());
  // A converted file's messages are notes the run went on after.
  if (result.outcome == FileOutcome::Converted && !result.messages.empty())
    out_ << uitext::WarningPrefix(name) << OneLine(result.messages) << '\n';
  for (std::string warning : result.warnings) {
    // Puts the file name directly after the common prefix; the loop takes a copy of each warning
    // because it is edited here.
    if (warning.starts_with(uitext::kWarningPrefix)) warning.insert(uitext::kWarningPrefix.size(), name + ": ");
    out_ << warning << '\n';
  }
  for (const std::string& warning : WarningLines(result.summary, debugComments_, name)) out_ << warning << '\n';
  if (showProgress_) {
    const std::string progress = uitext::FilesDone(done_, files_);
    out_ << progress;
    // Remembered so that the next ClearProgressLine knows how much to blank out.
    progressWidth_ = progress.size();
  }
  out_ << std::flush;
}

FolderTotals FolderReport::Finish() {
  std::lock_guard lock(mutex_);
  ClearProgressLine();
  out_ << std::flush;
  return totals_;
}

void ConvertFolder(const std::vector<FolderJob>& jobs, const context::ConversionSettings& settings, unsigned workers,
                   FolderReport& report, bool lineMaps) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic increment hands out each index once, so no file is converted twice; a worker
    // stops at its first index past the end.
    for (std::size_t i = next++; i < jobs.size(); i = next++)
      report.FileDone(jobs[i], ConvertOne(jobs[i], settings, lineMaps));
  };
  // Declared after `next` and `work`: on return the jthreads are joined first, while the counter
  // they refer to still exists.
  std::vector<std::jthread> pool;
  // Starts at 1 because the calling thread takes one share; with one worker no thread is created.
  for (unsigned i = 1; i < workers; ++i) pool.emplace_back(work);
  work();  // the calling thread is a worker too
}

}  // namespace quorlan::app
