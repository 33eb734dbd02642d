#pragma once
// Batch runs on the terminal: messages and a one-line progress display on
// standard error, the overwrite question answered on standard input.

#include <chrono>
#include <cstdint>
#include <istream>
#include <ostream>

#include "app/ProgressPercent.h"
#include "app/StartupFrontEnd.h"
#include "app/UiTexts.h"
#include "context/ConversionObserver.h"

namespace quorlan::app {

class TerminalObserver : public context::IConversionObserver {
 public:
  /// `showProgress`: draw the progress line (only when `out` is a terminal).
  TerminalObserver(std::ostream& out, bool showProgress) : out_(out), showProgress_(showProgress) {}

  void ShowMessage(const std::string& text) override;
  void ProgressStarted(std::uint64_t length) override;
  void ProgressPosition(std::uint64_t position) override;
  void ProgressFinished() override;
  void LookingAhead(std::uint64_t position) override;
  void ManySteps(std::uint64_t recordOffset, std::uint64_t done, std::uint64_t total) override;

 private:
  void EndProgressLine();
  /// Draws `text` over the progress line, clearing what a longer one left.
  void DrawLine(const std::string& text);

  std::ostream& out_;
  bool showProgress_;
  bool lineOpen_ = false;
  bool noteShown_ = false;  // the line holds a note, not the percent
  ProgressPercent percent_;
  std::chrono::steady_clock::time_point started_;
};

/// Asks "Apt Datei existiert schon. OK zum Überschreiben?" on the terminal:
/// j, ja, y or yes (any case, blanks around it allowed) is Yes; n, nein, no or
/// the end of input is No; anything else asks again. Without a terminal on
/// `in` nothing is read: the answer is No, and `out` says so.
bool AskOverwriteOnTerminal(std::istream& in, std::ostream& out, bool inIsTerminal);

/// A program built without the dialog: batch runs only.
class TerminalFrontEnd : public IStartupFrontEnd {
 public:
  TerminalFrontEnd();
  DialogOutcome RunOptionsDialog(context::ConversionSettings&) override { return DialogOutcome::Unavailable; }
  std::string WhyNoDialog() const override { return uitext::kBuiltWithoutDialog; }
  bool ConfirmOverwrite(const std::string& outputPath) override;
  context::IConversionObserver& Observer(bool) override { return observer_; }

 private:
  TerminalObserver observer_;
};

}  // namespace quorlan::app
