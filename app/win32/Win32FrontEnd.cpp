#include "app/win32/Win32FrontEnd.h"

#include <chrono>
#include <iostream>

#include "app/DialogFields.h"
#include "app/ProgressPercent.h"
#include "app/RunReport.h"
#include "app/UiTexts.h"
#include "app/win32/OptionsDialog.h"
#include "app/win32/Resources.h"
#include "platform/Terminal.h"
#include "platform_ui/win32/NativeWindows.h"

namespace quorlan::app {

namespace {

namespace ui = platform::ui;

// Waiting window messages are handled at least this often while a file is
// converted (and whenever the percent changes), as in the Qt window.
constexpr auto kEventInterval = std::chrono::milliseconds(50);

}  // namespace

struct Win32ConversionObserver::Window {
  ui::Window handle = nullptr;
  ProgressPercent percent;
  bool noteShown = false;
  std::chrono::steady_clock::time_point lastEvents{};

  void Show(const std::string& text) { ui::SetControlText(handle, IDC_PROGRESSTEXT, text); }
  // Handles messages at once if `now` is set, else only when 50 ms have gone by since the last
  // time: a call after 20 ms does nothing, one after 60 ms does.
  void Pass(bool now) {
    const auto time = std::chrono::steady_clock::now();
    if (!now && time - lastEvents < kEventInterval) return;
    lastEvents = time;
    ui::HandleWaitingMessages();
  }
};

Win32ConversionObserver::Win32ConversionObserver() = default;

Win32ConversionObserver::~Win32ConversionObserver() { ProgressFinished(); }

void Win32ConversionObserver::ShowMessage(const std::string& text) {
  ui::ShowMessageBox(window_ ? window_->handle : nullptr, text, uitext::kMessageBoxTitle, ui::BoxKind::Warning);
}

void Win32ConversionObserver::ProgressStarted(std::uint64_t length) {
  ProgressFinished();
  window_ = std::make_unique<Window>();
  window_->handle = ui::OpenWindow(IDD_PROGRESS);
  if (window_->handle == nullptr) {
    window_.reset();
    return;
  }
  ui::SetTitle(window_->handle, uitext::kProgressCaption);
  ui::SetWindowIcons(window_->handle, IDI_QUORLAN);
  ui::SetProgress(window_->handle, IDC_PROGRESSBAR, 0);
  window_->Show(uitext::kProgressInitialText);
  window_->percent.SetRange(0, static_cast<std::int64_t>(length));
  window_->Pass(true);
}

void Win32ConversionObserver::ProgressPosition(std::uint64_t position) {
  if (!window_) return;
  const bool changed = window_->percent.Update(static_cast<std::int64_t>(position));
  // A note replaces the percent text, so the text must be put back even when the percent has not
  // changed.
  if (changed || window_->noteShown) {
    ui::SetProgress(window_->handle, IDC_PROGRESSBAR, window_->percent.percent());
    window_->Show(window_->percent.text());
    window_->noteShown = false;
  }
  window_->Pass(changed);
}

void Win32ConversionObserver::LookingAhead(std::uint64_t position) {
  if (!window_) return;
  window_->Show(
      uitext::LookingAheadNote(ProgressPercent::Text(window_->percent.PercentOf(static_cast<std::int64_t>(position)))));
  window_->noteShown = true;
  window_->Pass(false);
}

void Win32ConversionObserver::ManySteps(std::uint64_t recordOffset, std::uint64_t done, std::uint64_t total) {
  if (done == 0) {
    // On standard error as in a batch run, and kept for the message box
    // after the run: the window's note goes with the window.
    warnings_.push_back(uitext::ManyStepsWarning(recordOffset, total));
    std::cerr << warnings_.back() << std::endl;
  }
  if (!window_) return;
  window_->Show(window_->percent.text() + " - " + uitext::ManyStepsNote(done, total));
  window_->noteShown = true;
  window_->Pass(false);
}

void Win32ConversionObserver::ProgressFinished() {
  if (!window_) return;
  ui::CloseWindow(window_->handle);
  window_.reset();
}

Win32FrontEnd::Win32FrontEnd() { ui::UseCommonControls(); }

DialogOutcome Win32FrontEnd::RunOptionsDialog(context::ConversionSettings& settings) {
  // Started from the Explorer, the program got a console window of its own,
  // which would stand empty beside the dialog: it goes. A console shared
  // with cmd or PowerShell stays and gets the run's lines.
  ui::CloseConsoleMadeForThisProgram();
  context::ConversionSettings fields = settings;
  const DialogOutcome outcome = RunWin32OptionsDialog(fields);
  if (outcome == DialogOutcome::Accepted) ApplyDialogFields(fields, settings);
  return outcome;
}

// A batch run with no console to ask on (started from a shortcut where
// Windows makes no console) asks in a message box, as the established
// program always did; otherwise the console asks, or redirected input
// answers No.
bool Win32FrontEnd::ConfirmOverwrite(const std::string& outputPath) {
  if (platform::StandardInputIsMissing())
    return ui::ShowMessageBox(nullptr, uitext::kOverwriteQuestion, uitext::kMessageBoxTitle, ui::BoxKind::Question);
  return terminal_.ConfirmOverwrite(outputPath);
}

void Win32FrontEnd::ShowRunWarnings(const std::vector<std::string>& lines) {
  std::vector<std::string> all = dialogObserver_ ? dialogObserver_->TakeWarnings() : std::vector<std::string>{};
  all.insert(all.end(), lines.begin(), lines.end());
  if (all.empty()) return;
  ui::ShowMessageBox(nullptr, WarningBoxText(all), uitext::kMessageBoxTitle, ui::BoxKind::Warning);
}

context::IConversionObserver& Win32FrontEnd::Observer(bool dialogBranch) {
  if (!dialogBranch) return terminal_.Observer(false);
  if (!dialogObserver_) dialogObserver_ = std::make_unique<Win32ConversionObserver>();
  return *dialogObserver_;
}

}  // namespace quorlan::app
