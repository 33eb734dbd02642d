#pragma once
// The start-up's user interface in the real program: the options dialog and
// its progress window with Qt, batch runs on the terminal. The Qt
// application object is made only when the dialog is needed, so batch runs
// work without a display.

#include <QApplication>
#include <memory>
#include <string>

#include "app/QtConversionObserver.h"
#include "app/StartupFrontEnd.h"
#include "app/TerminalFrontEnd.h"

namespace quorlan::app {

class QtFrontEnd : public IStartupFrontEnd {
 public:
  /// `argc` and `argv` must outlive the front end (Qt keeps them).
  QtFrontEnd(int& argc, char** argv);
  ~QtFrontEnd() override;

  DialogOutcome RunOptionsDialog(context::ConversionSettings& settings) override;
  std::string WhyNoDialog() const override { return whyNoDialog_; }
  bool ConfirmOverwrite(const std::string& outputPath) override;
  context::IConversionObserver& Observer(bool dialogBranch) override;
  /// A message box with the warnings, after the progress window has gone.
  void ShowRunWarnings(const std::vector<std::string>& lines) override;

 private:
  void MakeApplication();

  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<QtConversionObserver> dialogObserver_;
  TerminalObserver terminalObserver_;
  std::string whyNoDialog_;
};

}  // namespace quorlan::app
