#pragma once
// The application object: one start-up sequence per process, one conversion
// at most. Remembered values, command line, dialog or batch, overwrite
// question, conversion, remembered values written back.

#include <ostream>
#include <string>
#include <vector>

#include "app/RememberedValues.h"
#include "app/StartupFrontEnd.h"
#include "context/ConversionSettings.h"

class CQuorlanApp {
 public:
  /// `errors` receives the usage text when the dialog cannot be shown.
  CQuorlanApp(IRememberedValues& store, IStartupFrontEnd& frontEnd, std::ostream& errors);

  /// Runs the whole sequence for `arguments` (argv without the program name)
  /// and answers the exit status (see ExitStatus in app/BatchRun.h).
  int InitInstance(const std::vector<std::string>& arguments);

  const ConversionSettings& settings() const { return settings_; }
  /// True once RunConversion was called.
  bool conversionAttempted() const { return conversionAttempted_; }

 private:
  bool NeedsDialog() const;
  int Convert(bool dialogBranch);

  IRememberedValues& store_;
  IStartupFrontEnd& frontEnd_;
  std::ostream& errors_;
  ConversionSettings settings_;
  bool conversionAttempted_ = false;
};

/// True when a file (or anything else) exists at `path`.
bool OutputFileExists(const std::string& path);
