#include "app/win32/Win32FrontEnd.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <chrono>

#include "app/DialogFields.h"
#include "app/ProgressNotes.h"
#include "app/ProgressPercent.h"
#include "app/UiTexts.h"
#include "app/win32/OptionsDialog.h"
#include "app/win32/Resources.h"
#include "app/win32/Win32Text.h"

namespace {

// Waiting window messages are handled at least this often while a file is
// converted (and whenever the percent changes), as in the Qt window.
constexpr auto kEventInterval = std::chrono::milliseconds(50);

void HandleWaitingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The conversion cannot be cancelled: Escape and the close button do nothing.
INT_PTR CALLBACK ProgressProc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG || message == WM_CLOSE || message == WM_COMMAND;
}

}  // namespace

struct Win32ConversionObserver::Window {
  HWND handle = nullptr;
  ProgressPercent percent;
  bool noteShown = false;
  std::chrono::steady_clock::time_point lastEvents{};

  void Show(const std::string& text) { SetDlgItemTextW(handle, IDC_PROGRESSTEXT, WideText(text).c_str()); }
  void Pass(bool now) {
    const auto time = std::chrono::steady_clock::now();
    if (!now && time - lastEvents < kEventInterval) return;
    lastEvents = time;
    HandleWaitingMessages();
  }
};

Win32ConversionObserver::Win32ConversionObserver() = default;

Win32ConversionObserver::~Win32ConversionObserver() { ProgressFinished(); }

void Win32ConversionObserver::ShowMessage(const std::string& text) {
  MessageBoxW(window_ ? window_->handle : nullptr, WideText(text).c_str(), WideText(uitext::kMessageBoxTitle).c_str(),
              MB_OK | MB_ICONWARNING);
}

void Win32ConversionObserver::ProgressStarted(std::uint64_t length) {
  ProgressFinished();
  window_ = std::make_unique<Window>();
  window_->handle = CreateDialogW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_PROGRESS), nullptr, ProgressProc);
  if (window_->handle == nullptr) {
    window_.reset();
    return;
  }
  SetWindowTextW(window_->handle, WideText(uitext::kProgressCaption).c_str());
  SendDlgItemMessageW(window_->handle, IDC_PROGRESSBAR, PBM_SETRANGE32, 0, 100);
  window_->Show(uitext::kProgressInitialText);
  window_->percent.SetRange(0, static_cast<std::int64_t>(length));
  window_->Pass(true);
}

void Win32ConversionObserver::ProgressPosition(std::uint64_t position) {
  if (!window_) return;
  const bool changed = window_->percent.Update(static_cast<std::int64_t>(position));
  if (changed || window_->noteShown) {
    SendDlgItemMessageW(window_->handle, IDC_PROGRESSBAR, PBM_SETPOS, static_cast<WPARAM>(window_->percent.percent()),
                        0);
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
  DestroyWindow(window_->handle);
  window_.reset();
}

Win32FrontEnd::Win32FrontEnd() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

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
