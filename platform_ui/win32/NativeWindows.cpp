/*
 * Wraps Win32 dialogs, controls, message boxes and file choosers so that callers deal in UTF-8 and
 * opaque window pointers. RunDialog hands its handlers to DialogProc, which calls them back with
 * the dialog's window; they fill and read it through the control functions and end it with
 * CloseDialog, whose answer RunDialog returns. The progress window has no message loop of its own:
 * after OpenWindow the caller must keep calling HandleWaitingMessages for it to repaint.
 * UseCommonControls has to run before a window with a progress bar is opened.
 */
#include "platform_ui/win32/NativeWindows.h"

#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <algorithm>
#include <string_view>
#include <tuple>

#include "platform/win32/Wide.h"

namespace quorlan::platform::ui {
namespace {

HWND AsWindow(Window window) { return static_cast<HWND>(window); }

// Serves every dialog of RunDialog. The address of the caller's handlers arrives with
// WM_INITDIALOG and is kept in the dialog's DWLP_USER slot for later messages.
INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Still null for messages that come before WM_INITDIALOG, such as WM_SETFONT; hence the null
  // checks below.
  auto* handlers = reinterpret_cast<const DialogHandlers*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      handlers = reinterpret_cast<const DialogHandlers*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      if (handlers->opened) handlers->opened(dialog);
      // No wish for the focus: TRUE lets the dialog manager place it.
      if (handlers->firstFocus == 0) return TRUE;
      // As the dialog manager moves the focus (an edit field's text
      // selected); FALSE keeps it there.
      SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, handlers->firstFocus)), TRUE);
      return FALSE;
    case WM_HELP:
      if (handlers != nullptr && handlers->help) handlers->help(dialog);
      return TRUE;
    case WM_COMMAND:
      // The low word is the control's id; Escape arrives as IDCANCEL. The notification code in the
      // high word is not passed on.
      if (handlers != nullptr && handlers->command) handlers->command(dialog, LOWORD(wParam));
      return TRUE;
    default: return FALSE;
  }
}

// A window that ignores its close button and Escape: the progress window
// while a conversion runs, which cannot be cancelled.
INT_PTR CALLBACK StayingProc(HWND, UINT message, WPARAM, LPARAM) {
  // TRUE marks the message as handled, so the default handling of WM_CLOSE, which would send
  // IDCANCEL, does not follow.
  return message == WM_INITDIALOG || message == WM_CLOSE || message == WM_COMMAND;
}

/// "INC (*.INC *.inc);;All (*)" becomes "INC\0*.INC;*.inc\0All\0*\0\0".
std::wstring Filter(std::string_view qtFilter) {
  std::wstring filter;
  std::string_view rest = qtFilter;
  while (!rest.empty()) {
    // The last entry has no ";;" after it: find gives npos, and min turns that into the rest's
    // length.
    const std::size_t end = std::min(rest.find(";;"), rest.size());
    const std::string_view entry = rest.substr(0, end);
    const std::size_t open = entry.find(" (");
    // Skips " (" and drops the closing ")", so every entry needs both. In "INC (*.INC *.inc)", 17
    // long with open at 3, this takes 11 characters from 5: "*.INC *.inc".
    std::string patterns(entry.substr(open + 2, entry.size() - open - 3));
    std::replace(patterns.begin(), patterns.end(), ' ', ';');
    filter += detail::Wide(entry.substr(0, open)) + L'\0' + detail::Wide(patterns) + L'\0';
    rest.remove_prefix(std::min(end + 2, rest.size()));
  }
  // An empty string ends the list, so one more zero follows the last pair.
  return filter + L'\0';
}

}  // namespace

// Blocks until CloseDialog, so a pointer to the caller's handlers stays valid for the dialog's
// whole life.
int RunDialog(int resource, Window owner, const DialogHandlers& handlers) {
  const INT_PTR answer = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), AsWindow(owner),
                                         DialogProc, reinterpret_cast<LPARAM>(&handlers));
  return static_cast<int>(answer);
}

void CloseDialog(Window dialog, int answer) { EndDialog(AsWindow(dialog), answer); }

void SetTitle(Window window, const std::string& text) { SetWindowTextW(AsWindow(window), detail::Wide(text).c_str()); }

void AddControl(Window dialog, ControlKind kind, const std::string& text, int id, DialogRect units) {
  const HWND parent = AsWindow(dialog);
  RECT place{units.left, units.top, units.right, units.bottom};
  // Turns dialog units into pixels by the dialog's font, so the layout grows with it.
  MapDialogRect(parent, &place);
  const wchar_t* type = L"STATIC";
  DWORD style = SS_LEFT;
  DWORD extended = 0;
  switch (kind) {
    case ControlKind::Label: break;
    case ControlKind::Edit:
      type = L"EDIT";
      style = WS_TABSTOP | ES_AUTOHSCROLL;
      extended = WS_EX_CLIENTEDGE;
      break;
    case ControlKind::CheckBox:
      type = L"BUTTON";
      style = WS_TABSTOP | BS_AUTOCHECKBOX;
      break;
    case ControlKind::Button:
      type = L"BUTTON";
      style = WS_TABSTOP | BS_PUSHBUTTON;
      break;
  }
  // For a child window the menu argument carries the control's id, by which GetDlgItem finds it
  // later.
  const HWND control =
      CreateWindowExW(extended, type, detail::Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                      place.right - place.left, place.bottom - place.top, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  // A control made by hand starts with the system font, unlike those from the resource script, so
  // it takes over the dialog's.
  SendMessageW(control, WM_SETFONT, SendMessageW(parent, WM_GETFONT, 0, 0), TRUE);
}

std::string ControlText(Window dialog, int id) {
  const HWND control = GetDlgItem(AsWindow(dialog), id);
  // One more for the terminating zero. The length may be an overestimate, so the text is then cut
  // to what was really copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return detail::Utf8(text);
}

void SetControlText(Window dialog, int id, const std::string& text) {
  SetDlgItemTextW(AsWindow(dialog), id, detail::Wide(text).c_str());
}

bool Checked(Window dialog, int id) { return IsDlgButtonChecked(AsWindow(dialog), id) == BST_CHECKED; }

void SetChecked(Window dialog, int id, bool checked) {
  CheckDlgButton(AsWindow(dialog), id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void FocusAndSelectAll(Window dialog, int id) {
  const HWND edit = GetDlgItem(AsWindow(dialog), id);
  SetFocus(edit);
  // From 0 to -1 selects the whole text.
  SendMessageW(edit, EM_SETSEL, 0, -1);
}

// The dialog manager walks the controls in their stacking order, so the bottom one is reached last
// by Tab. Place, size and activation stay untouched.
void MoveToEndOfTabOrder(Window dialog, int id) {
  SetWindowPos(GetDlgItem(AsWindow(dialog), id), HWND_BOTTOM, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void SetWindowIcons(Window window, int icon) {
  const HINSTANCE program = GetModuleHandleW(nullptr);
  // Each icon is loaded at the size the system uses for it, the big one for Alt+Tab and the small
  // one for the title bar.
  for (const auto& [which, width, height] :
       {std::tuple{ICON_BIG, SM_CXICON, SM_CYICON}, std::tuple{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
    // Shared: the system keeps the loaded icon as long as the program runs.
    const HANDLE image = LoadImageW(program, MAKEINTRESOURCEW(icon), IMAGE_ICON, GetSystemMetrics(width),
                                    GetSystemMetrics(height), LR_SHARED);
    SendMessageW(AsWindow(window), WM_SETICON, which, reinterpret_cast<LPARAM>(image));
  }
}

bool ShowMessageBox(Window owner, const std::string& text, const std::string& title, BoxKind kind) {
  UINT style = MB_OK | MB_ICONWARNING;
  if (kind == BoxKind::Exclamation) style = MB_OK | MB_ICONEXCLAMATION;
  if (kind == BoxKind::Question) style = MB_YESNO | MB_ICONQUESTION;
  const int answer = MessageBoxW(AsWindow(owner), detail::Wide(text).c_str(), detail::Wide(title).c_str(), style);
  // A box that could not be shown answers 0, which counts as false like No.
  return answer == IDOK || answer == IDYES;
}

std::optional<std::string> ChooseFile(Window owner, const FileChoice& choice) {
  // In UTF-16 units, including the terminating zero, so a proposed name may have at most 32767.
  constexpr std::size_t kLongestPath = 32768;
  std::wstring path = detail::Wide(choice.proposed);
  std::replace(path.begin(), path.end(), L'/', L'\\');
  if (path.size() >= kLongestPath) path.clear();
  // The chooser reads the proposed name from this buffer and writes the chosen one over it, so it
  // gets its full size beforehand.
  path.resize(kLongestPath, L'\0');
  // Filters and extension are named variables because the chooser keeps bare pointers to them
  // until it returns.
  const std::wstring filters = Filter(choice.filter);
  const std::wstring extension = detail::Wide(choice.extension);
  OPENFILENAMEW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = AsWindow(owner);
  chooser.lpstrFilter = filters.c_str();
  chooser.lpstrFile = path.data();
  chooser.nMaxFile = static_cast<DWORD>(path.size());
  chooser.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  chooser.Flags =
      OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | (choice.toRead ? OFN_FILEMUSTEXIST : OFN_PATHMUSTEXIST);
  // Cancelling and a failure to open the chooser both answer nullopt.
  if (!(choice.toRead ? GetOpenFileNameW(&chooser) : GetSaveFileNameW(&chooser))) return std::nullopt;
  // Cuts the buffer at the first zero, leaving the name alone.
  path.resize(wcslen(path.c_str()));
  return detail::Utf8(path);
}

Window OpenWindow(int resource) {
  return CreateDialogW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), nullptr, StayingProc);
}

void CloseWindow(Window window) { DestroyWindow(AsWindow(window)); }

void SetProgress(Window window, int id, int percent) {
  // The range is set on every call, so a new window's bar needs no separate preparation.
  SendDlgItemMessageW(AsWindow(window), id, PBM_SETRANGE32, 0, 100);
  SendDlgItemMessageW(AsWindow(window), id, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
}

void HandleWaitingMessages() {
  MSG message;
  // Returns as soon as the queue is empty instead of waiting for the next message.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void UseCommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

bool OpenBesideProgram(const std::string& file) {
  std::wstring program(32768, L'\0');
  program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
  // Keeps the separator: from "C:\Apps\tool.exe" the first 8 characters, "C:\Apps\", go before
  // file.
  const std::wstring path = program.substr(0, program.find_last_of(L"\\/") + 1) + detail::Wide(file);
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  // ShellExecuteW reports success by a value above 32; lower ones are error codes.
  return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

bool CloseConsoleMadeForThisProgram() {
  // The processes on this program's console: only this one when the system
  // made the console for it; the shell as well when it was inherited.
  DWORD processes[2];
  // Two places are enough to tell one process from several: with more the call answers their
  // number, and on failure 0, neither of which is 1.
  if (GetConsoleProcessList(processes, 2) != 1) return false;
  // Hidden first, so it goes at once even while the console is let go.
  if (const HWND console = GetConsoleWindow()) ShowWindow(console, SW_HIDE);
  return FreeConsole();
}

}  // namespace quorlan::platform::ui
