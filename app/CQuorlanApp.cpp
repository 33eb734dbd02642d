#include "app/CQuorlanApp.h"

#include <filesystem>
#include <iostream>

#include "app/BatchRun.h"
#include "app/CommandLine.h"
#include "driver/RunConversion.h"

bool OutputFileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec) && !ec;
}

CQuorlanApp::CQuorlanApp(IRememberedValues& store, IStartupFrontEnd& frontEnd, std::ostream& output,
                         std::ostream& errors)
    : store_(store), frontEnd_(frontEnd), output_(output), errors_(errors) {}

CQuorlanApp::CQuorlanApp(IRememberedValues& store, IStartupFrontEnd& frontEnd, std::ostream& errors)
    : CQuorlanApp(store, frontEnd, std::cout, errors) {}

bool CQuorlanApp::NeedsDialog() const {
  return settings_.inputPath.empty() || settings_.outputPath.empty() || settings_.showDialog;
}

std::string CQuorlanApp::NoDialogLine() const {
  const bool noInput = settings_.inputPath.empty();
  const bool noOutput = settings_.outputPath.empty();
  std::string what;
  if (noInput && noOutput)
    what = "-I <Eingabe.INC> und -O <Ausgabe.APT> fehlen, und der Optionsdialog";
  else if (noInput)
    what = "-I <Eingabe.INC> fehlt, und der Optionsdialog";
  else if (noOutput)
    what = "-O <Ausgabe.APT> fehlt, und der Optionsdialog";
  else
    what = "-D verlangt den Optionsdialog, aber er";
  return "quorlan: Fehler: " + what + " lässt sich nicht öffnen: " + frontEnd_.WhyNoDialog() + ".\n";
}

int CQuorlanApp::InitInstance(const std::vector<std::string>& arguments) {
  ReadRememberedValues(store_, settings_);
  CQuorlanCommandLineInfo commandLine(settings_, startup_);
  commandLine.ParseCommandLine(arguments);
  for (const std::string& warning : commandLine.warnings()) errors_ << warning << '\n';
  errors_ << std::flush;
  if (startup_.showUsage) {
    output_ << UsageText() << std::flush;
    return kExitInformed;
  }
  if (startup_.showVersion) {
    output_ << VersionLine() << std::flush;
    return kExitInformed;
  }
  const bool dialogBranch = NeedsDialog();
  if (dialogBranch) {
    switch (frontEnd_.RunOptionsDialog(settings_)) {
      case DialogOutcome::kAccepted: break;
      case DialogOutcome::kCancelled: return kExitDeclined;
      case DialogOutcome::kUnavailable: errors_ << NoDialogLine() << UsageText() << std::flush; return kExitUsage;
    }
  } else if (settings_.warnOverwrite && OutputFileExists(settings_.outputPath) &&
             !frontEnd_.ConfirmOverwrite(settings_.outputPath)) {
    errors_ << "quorlan: nichts konvertiert, \"" << settings_.outputPath << "\" bleibt unverändert.\n" << std::flush;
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
    if (!startup_.noSave) WriteRememberedValues(store_, settings_);
    return result == 0 ? kExitConverted : kExitFailed;
  } catch (...) {
    // An error the conversion run did not report itself: end quietly, and
    // leave the remembered values as they were.
    return kExitFailed;
  }
}
