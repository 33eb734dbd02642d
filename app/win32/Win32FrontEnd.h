#pragma once
// The Windows start-up front end: the native options dialog, the progress
// window and message boxes for a run started from the dialog, the terminal
// for batch runs.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/StartupFrontEnd.h"
#include "app/TerminalFrontEnd.h"

namespace quorlan::app {

/// The dialog branch's view of a conversion: a progress window while the
/// records are read, message boxes for errors.
class Win32ConversionObserver : public context::IConversionObserver {
 public:
  Win32ConversionObserver();
  ~Win32ConversionObserver() override;

  void ShowMessage(const std::string& text) override;
  void ProgressStarted(std::uint64_t length) override;
  void ProgressPosition(std::uint64_t position) override;
  void ProgressFinished() override;
  void LookingAhead(std::uint64_t position) override;
  void ManySteps(std::uint64_t recordOffset, std::uint64_t done, std::uint64_t total) override;
  /// The warnings said during the run (a move of very many steps), once.
  std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }

 private:
  struct Window;
  std::unique_ptr<Window> window_;
  std::vector<std::string> warnings_;
};

class Win32FrontEnd : public IStartupFrontEnd {
 public:
  Win32FrontEnd();
  DialogOutcome RunOptionsDialog(context::ConversionSettings& settings) override;
  bool ConfirmOverwrite(const std::string& outputPath) override;
  context::IConversionObserver& Observer(bool dialogBranch) override;
  /// A message box with the warnings, after the progress window has gone.
  void ShowRunWarnings(const std::vector<std::string>& lines) override;

 private:
  TerminalFrontEnd terminal_;
  std::unique_ptr<Win32ConversionObserver> dialogObserver_;
};

}  // namespace quorlan::app
