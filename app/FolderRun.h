#pragma once
// Folder mode: every INC file of a folder converted into an APT file of
// another, several at once. Each file is converted exactly as the
// single-file command converts it, by a worker with its own conversion
// context; what the workers share is the list of files and the report.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "context/ConversionSettings.h"
#include "context/ConversionSummary.h"

namespace quorlan::app {

struct FolderJob {
  std::filesystem::path input;
  std::filesystem::path output;  ///< <output folder>/<stem>.apt
  /// Set when an earlier file of the list has the same APT file ("a.inc"
  /// and "a.INC"): this one is not converted, so neither overwrites the other.
  std::filesystem::path sameOutputAs = {};
};

/// The regular files directly in `inputFolder` whose names end in ".inc" in
/// any case, sorted by name, each with its APT file in `outputFolder`.
std::vector<FolderJob> FolderJobs(const std::filesystem::path& inputFolder, const std::filesystem::path& outputFolder);

/// How many files to convert at once: `requested`, or one per core when it
/// is 0 or less, never more than there are files, at least one.
unsigned WorkerCount(std::int32_t requested, std::size_t files);

enum class FileOutcome { Converted, Failed, Skipped };

/// One file's result as its line reports it.
struct FileResult {
  FileOutcome outcome = FileOutcome::Converted;
  std::string messages;               ///< what the conversion showed, lines ending in '\n'
  std::vector<std::string> warnings;  ///< warnings the run gave while it ran ("quorlan: Warnung: ...")
  context::ConversionSummary summary;
  bool reachedRecords = false;  ///< the summary is the run's (the file could be opened)
  double seconds = 0;
};

struct FolderTotals {
  std::size_t converted = 0;
  std::size_t failed = 0;
  std::size_t skipped = 0;
  context::ConversionSummary summary;  ///< the files' counts added up
};

/// Writes each file's line (and its warnings) as the file is done, and,
/// when standard error is a terminal, a progress line "Dateien: 3 von 10"
/// below them. Safe to call from every worker.
class FolderReport {
 public:
  FolderReport(std::ostream& out, std::size_t files, bool showProgress, bool debugComments);
  void FileDone(const FolderJob& job, const FileResult& result);
  /// Clears the progress line; the totals so far.
  FolderTotals Finish();

 private:
  void ClearProgressLine();

  std::mutex mutex_;
  std::ostream& out_;
  std::size_t files_;
  bool showProgress_;
  bool debugComments_;
  std::size_t done_ = 0;
  std::size_t progressWidth_ = 0;
  FolderTotals totals_;
};

/// "a.inc: konvertiert, 12 Einträge, 0.004 s" and the like.
std::string FileLine(const FolderJob& job, const FileResult& result);

/// "quorlan: 2 konvertiert, 1 fehlgeschlagen, 0 übersprungen, 0.052 s".
std::string SummaryLine(const FolderTotals& totals, double seconds);

/// Converts every job on `workers` threads under `settings` (its paths are
/// replaced per file); with settings.warnOverwrite an existing APT file is
/// skipped, nothing is asked. With `lineMaps` each APT file gets its
/// "<APT file>.linemap" (app/LineMapFile.h).
void ConvertFolder(const std::vector<FolderJob>& jobs, const context::ConversionSettings& settings, unsigned workers,
                   FolderReport& report, bool lineMaps = false);

}  // namespace quorlan::app
