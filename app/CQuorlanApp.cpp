#include "app/CQuorlanApp.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "app/BatchRun.h"
#include "app/CommandLine.h"
#include "app/DialogFields.h"
#include "app/FolderRun.h"
#include "app/LineMapFile.h"
#include "app/RunReport.h"
#include "app/TerminalFrontEnd.h"
#include "app/UiTexts.h"
#include "driver/RunConversion.h"
#include "platform/Paths.h"
#include "platform/Terminal.h"

namespace quorlan::app {

namespace {

// The steady clock does not follow changes of the system time, so the duration cannot turn
// negative.
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The error_code overload does not throw for a path that cannot be examined; that case and an
// empty path answer false.
bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(platform::PathFromUtf8(path), ec) && !ec;
}

bool OutputFileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(platform::PathFromUtf8(path), ec) && !ec;
}

CQuorlanApp::CQuorlanApp(IRememberedValues& store, IStartupFrontEnd& frontEnd, std::ostream& output,
                         std::ostream& errors)
    : store_(store), frontEnd_(frontEnd), output_(output), errors_(errors) {}

CQuorlanApp::CQuorlanApp(IRememberedValues& store, IStartupFrontEnd& frontEnd, std::ostream& errors)
    : CQuorlanApp(store, frontEnd, std::cout, errors) {}

bool CQuorlanApp::NeedsDialog() const {
  return settings_.inputPath.empty() || settings_.outputPath.empty() || settings_.showDialog || fileGivenAlone_;
}

void CQuorlanApp::TakeFileGivenAlone(const std::vector<std::string>& documentNames) {
  if (!settings_.inputPath.empty() || documentNames.size() != 1 || IsFolder(documentNames.front())) return;
  settings_.inputPath = documentNames.front();
  if (settings_.outputPath.empty()) settings_.outputPath = ProposedAptPath(settings_.inputPath);
  fileGivenAlone_ = true;
}

std::string CQuorlanApp::NoDialogLine() const {
  return uitext::NoDialogLine(settings_.inputPath.empty(), settings_.outputPath.empty(), frontEnd_.WhyNoDialog());
}

int CQuorlanApp::InitInstance(const std::vector<std::string>& arguments) {
  LoadRememberedValues(store_, settings_);
  CQuorlanCommandLineInfo commandLine(settings_, startup_);
  commandLine.ParseCommandLine(arguments);
  for (const std::string& warning : commandLine.warnings()) errors_ << warning << '\n';
  errors_ << std::flush;
  TakeFileGivenAlone(commandLine.documentNames());
  if (startup_.showUsage) {
    output_ << UsageText() << std::flush;
    return kExitInformed;
  }
  if (startup_.showVersion) {
    output_ << VersionLine() << std::flush;
    return kExitInformed;
  }
  // A folder is converted file by file without asking anything, so the
  // dialog and the overwrite question never come up.
  if (IsFolder(settings_.inputPath)) return ConvertFolder();
  const bool dialogBranch = NeedsDialog();
  if (dialogBranch) {
    switch (frontEnd_.RunOptionsDialog(settings_)) {
      case DialogOutcome::Accepted: break;
      case DialogOutcome::Cancelled: return kExitDeclined;
      case DialogOutcome::Unavailable: errors_ << NoDialogLine() << UsageText() << std::flush; return kExitUsage;
    }
  } else if (settings_.warnOverwrite && OutputFileExists(settings_.outputPath) &&
             !frontEnd_.ConfirmOverwrite(settings_.outputPath)) {
    errors_ << uitext::NothingConverted(settings_.outputPath) << std::flush;
    return kExitDeclined;
  }
  // OK with an empty path: the user asked for nothing that could be converted.
  if (settings_.inputPath.empty() || settings_.outputPath.empty()) return kExitUsage;
  return Convert(dialogBranch);
}

int CQuorlanApp::Convert(bool dialogBranch) {
  conversionAttempted_ = true;
  try {
    SummaryKeeper observer(frontEnd_.Observer(dialogBranch));
    const auto start = std::chrono::steady_clock::now();
    int result = -1;
    if (startup_.lineMap) {
      LineMapWriter lineMap(observer, settings_);
      result = driver::RunConversion(settings_, lineMap);
      if (const std::string problem = lineMap.Finish(result == 0); !problem.empty())
        errors_ << LineMapWarning(settings_.outputPath, problem) << '\n' << std::flush;
    } else {
      result = driver::RunConversion(settings_, observer);
    }
    const double seconds = SecondsSince(start);
    if (observer.finished()) ReportRun(observer.summary(), seconds, dialogBranch);
    if (!startup_.noSave) SaveRememberedValues(store_, settings_);
    return result == 0 ? kExitConverted : kExitFailed;
  } catch (const std::exception& e) {
    // An error the conversion run did not report itself (saving the
    // remembered values, showing a message): say what it was, and leave the
    // remembered values as they were.
    errors_ << uitext::kErrorPrefix << e.what() << '\n' << std::flush;
    return kExitFailed;
  }
}

void CQuorlanApp::ReportRun(const context::ConversionSummary& summary, double seconds, bool dialogBranch) {
  const std::vector<std::string> warnings = WarningLines(summary, settings_.debugData);
  for (const std::string& warning : warnings) errors_ << warning << '\n';
  if (startup_.showStatistics) errors_ << StatisticsTable(summary, seconds);
  errors_ << std::flush;
  if (dialogBranch) frontEnd_.ShowRunWarnings(warnings);
}

int CQuorlanApp::ConvertFolder() {
  namespace fs = std::filesystem;
  const std::string& in = settings_.inputPath;
  const std::string& out = settings_.outputPath;
  std::error_code ec;
  if (out.empty()) {
    errors_ << uitext::FolderWithoutOutput(in) << UsageText() << std::flush;
    return kExitUsage;
  }
  if (fs::exists(platform::PathFromUtf8(out), ec) && !fs::is_directory(platform::PathFromUtf8(out), ec)) {
    errors_ << uitext::FolderOutputIsAFile(in, out) << std::flush;
    return kExitUsage;
  }
  fs::create_directories(platform::PathFromUtf8(out), ec);
  if (ec) {
    errors_ << uitext::OutputFolderNotMade(out, ec.message()) << std::flush;
    return kExitFailed;
  }
  conversionAttempted_ = true;
  const auto start = std::chrono::steady_clock::now();
  const std::vector<FolderJob> jobs = FolderJobs(platform::PathFromUtf8(in), platform::PathFromUtf8(out));
  FolderReport report(errors_, jobs.size(), &errors_ == &std::cerr && platform::StandardErrorIsTerminal(),
                      settings_.debugData);
  app::ConvertFolder(jobs, settings_, WorkerCount(startup_.jobs, jobs.size()), report, startup_.lineMap);
  const FolderTotals totals = report.Finish();
  const double seconds = SecondsSince(start);
  errors_ << SummaryLine(totals, seconds) << '\n';
  if (startup_.showStatistics) errors_ << StatisticsTable(totals.summary, seconds);
  errors_ << std::flush;
  // Once for the whole folder, as for one file.
  if (!startup_.noSave) SaveRememberedValues(store_, settings_);
  return totals.failed > 0 ? kExitFailed : kExitConverted;
}

}  // namespace quorlan::app
