#include "app/CQuorlanApp.h"

#include <filesystem>

#include "app/BatchRun.h"
#include "app/CommandLine.h"
#include "driver/RunConversion.h"

bool OutputFileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec) && !ec;
}

CQuorlanApp::CQuorlanApp(IRememberedValues& store, IStartupFrontEnd& frontEnd, std::ostream& errors)
    : store_(store), frontEnd_(frontEnd), errors_(errors) {}

bool CQuorlanApp::NeedsDialog() const {
  return settings_.inputPath.empty() || settings_.outputPath.empty() || settings_.showDialog;
}

int CQuorlanApp::InitInstance(const std::vector<std::string>& arguments) {
  ReadRememberedValues(store_, settings_);
  CQuorlanCommandLineInfo(settings_).ParseCommandLine(arguments);
  const bool dialogBranch = NeedsDialog();
  if (dialogBranch) {
    switch (frontEnd_.RunOptionsDialog(settings_)) {
      case DialogOutcome::kAccepted: break;
      case DialogOutcome::kCancelled: return kExitDeclined;
      case DialogOutcome::kUnavailable: errors_ << UsageText(); return kExitUsage;
    }
  } else if (settings_.warnOverwrite && OutputFileExists(settings_.outputPath) &&
             !frontEnd_.ConfirmOverwrite(settings_.outputPath)) {
    return kExitDeclined;
  }
  // OK with an empty path: the user asked for nothing that could be converted.
  if (settings_.inputPath.empty() || settings_.outputPath.empty()) return kExitUsage;
  return Convert(dialogBranch);
}

int CQuorlanApp::Convert(bool dialogBranch) {
  conversionAttempted_ = true;
  try {
    const int result = RunConversion(settings_, frontEnd_.Observer(dialogBranch));
    WriteRememberedValues(store_, settings_);
    return result == 0 ? kExitConverted : kExitFailed;
  } catch (...) {
    // An error the conversion run did not report itself: end quietly, and
    // leave the remembered values as they were.
    return kExitFailed;
  }
}
