#include "app/win32/Win32FrontEnd.h"

#include <chrono>

#include "app/DialogFields.h"
#include "app/ProgressNotes.h"
#include "app/ProgressPercent.h"
#include "app/UiTexts.h"
#include "app/win32/OptionsDialog.h"
#include "app/win32/Resources.h"
#include "platform/win32/NativeWindows.h"

// The converter core's names, until this folder moves into quorlan:: too.
using quorlan::context::ConversionSettings;
using quorlan::context::IConversionObserver;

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
  ui::ShowMessageBox(window_ ? window_->handle : nullptr, text, uitext::kMessageBoxTitle, ui::BoxKind::kWarning);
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
  ui::SetProgress(window_->handle, IDC_PROGRESSBAR, 0);
  window_->Show(uitext::kProgressInitialText);
  window_->percent.SetRange(0, static_cast<std::int64_t>(length));
  window_->Pass(true);
}

void Win32ConversionObserver::ProgressPosition(std::uint64_t position) {
  if (!window_) return;
  const bool changed = window_->percent.Update(static_cast<std::int64_t>(position));
  if (changed || window_->noteShown) {
    ui::SetProgress(window_->handle, IDC_PROGRESSBAR, window_->percent.percent());
    window_->Show(window_->percent.text());
    window_->noteShown = false;
  }
  window_->Pass(changed);
}

void Win32ConversionObserver::LookingAhead(std::uint64_t position) {
  if (!window_) return;
  window_->Show(LookingAheadNote(window_->percent.PercentOf(static_cast<std::int64_t>(position))));
  window_->noteShown = true;
  window_->Pass(false);
}

void Win32ConversionObserver::ManySteps(std::uint64_t, std::uint64_t done, std::uint64_t total) {
  if (!window_) return;
  window_->Show(window_->percent.text() + " - " + ManyStepsNote(done, total));
  window_->noteShown = true;
  window_->Pass(false);
}

void Win32ConversionObserver::ProgressFinished() {
  if (!window_) return;
  ui::CloseWindow(window_->handle);
  window_.reset();
}

Win32FrontEnd::Win32FrontEnd() { ui::UseCommonControls(); }

DialogOutcome Win32FrontEnd::RunOptionsDialog(ConversionSettings& settings) {
  ConversionSettings fields = settings;
  const DialogOutcome outcome = RunWin32OptionsDialog(fields);
  if (outcome == DialogOutcome::kAccepted) ApplyDialogFields(fields, settings);
  return outcome;
}

bool Win32FrontEnd::ConfirmOverwrite(const std::string& outputPath) { return terminal_.ConfirmOverwrite(outputPath); }

IConversionObserver& Win32FrontEnd::Observer(bool dialogBranch) {
  if (!dialogBranch) return terminal_.Observer(false);
  if (!dialogObserver_) dialogObserver_ = std::make_unique<Win32ConversionObserver>();
  return *dialogObserver_;
}
