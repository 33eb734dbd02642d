#pragma once
// The application object: one start-up sequence per process, one conversion
// at most. Remembered values, command line, dialog or batch, overwrite
// question, conversion, remembered values written back.

#include <ostream>
#include <string>
#include <vector>

#include "app/RememberedValues.h"
#include "app/StartupFrontEnd.h"
#include "app/StartupOptions.h"
#include "context/ConversionSettings.h"
#include "context/ConversionSummary.h"

namespace quorlan::app {

class CQuorlanApp {
 public:
  /// `output` receives --help and --version; `errors` the command line's
  /// warnings, the usage text when the dialog cannot be shown and a refused
  /// overwrite.
  CQuorlanApp(IRememberedValues& store, IStartupFrontEnd& frontEnd, std::ostream& output, std::ostream& errors);
  /// As above, with --help and --version on standard output.
  CQuorlanApp(IRememberedValues& store, IStartupFrontEnd& frontEnd, std::ostream& errors);

  /// Runs the whole sequence for `arguments` (argv without the program name)
  /// and answers the exit status (the kExit... statuses of app/BatchRun.h).
  int InitInstance(const std::vector<std::string>& arguments);

  const context::ConversionSettings& settings() const { return settings_; }
  const StartupOptions& startup() const { return startup_; }
  /// True once RunConversion was called.
  bool conversionAttempted() const { return conversionAttempted_; }

 private:
  bool NeedsDialog() const;
  /// A file given alone, without -I (dropped on the program, "Open with"):
  /// it becomes the INC file, the APT file is proposed beside it unless -O
  /// names one, and the dialog opens with both. A folder, or more than one
  /// plain argument, is left unused as before.
  void TakeFileGivenAlone(const std::vector<std::string>& documentNames);
  /// The line above the usage text: what is missing and why no dialog helps.
  std::string NoDialogLine() const;
  int Convert(bool dialogBranch);
  /// Folder mode: -I names a folder.
  int ConvertFolder();
  /// After a run: its warnings, and with -STATS the table; a run from the
  /// dialog also shows its warnings through the front end.
  void ReportRun(const context::ConversionSummary& summary, double seconds, bool dialogBranch);

  IRememberedValues& store_;
  IStartupFrontEnd& frontEnd_;
  std::ostream& output_;
  std::ostream& errors_;
  context::ConversionSettings settings_;
  StartupOptions startup_;
  bool conversionAttempted_ = false;
  bool fileGivenAlone_ = false;
};

/// True when `path` names a folder (or a link to one).
bool IsFolder(const std::string& path);

/// True when a file (or anything else) exists at `path`.
bool OutputFileExists(const std::string& path);

}  // namespace quorlan::app
