#include "app/win32/OptionsDialog.h"

#include <windows.h>
// After windows.h, which they need.
#include <commdlg.h>
#include <shellapi.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "app/CQuorlanApp.h"
#include "app/DialogValidation.h"
#include "app/SwitchTable.h"
#include "app/UiTexts.h"
#include "app/Version.h"
#include "app/win32/Resources.h"
#include "app/win32/Win32Text.h"

namespace {

// The Qt dialog's grid in dialog units: paths on top, the short edits below
// them, the boxes under those, two columns each.
constexpr int kPathTop = 7;
constexpr int kEditTop = 45;
constexpr int kBoxTop = 97;
constexpr int kRightColumn = 240;
constexpr int kRightEdge = 463;

int ControlId(const SwitchRow& row) { return IDC_SWITCH_FIRST + 4 * static_cast<int>(&row - Switches().data()); }

int BlockOrder(DialogControl control) {
  switch (control) {
    case DialogControl::kPathEdit: return 0;
    case DialogControl::kEdit: return 1;
    case DialogControl::kCheckBox: return 2;
    case DialogControl::kNone: break;
  }
  return 3;
}

struct DialogState {
  ConversionSettings fields;
  std::vector<const SwitchRow*> rows;  // in exchange order
};

void Add(HWND dialog, const wchar_t* type, const std::string& text, DWORD style, int id, RECT units) {
  MapDialogRect(dialog, &units);
  const HWND control = CreateWindowExW(
      type == std::wstring(L"EDIT") ? WS_EX_CLIENTEDGE : 0, type, WideText(text).c_str(), WS_CHILD | WS_VISIBLE | style,
      units.left, units.top, units.right - units.left, units.bottom - units.top, dialog,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, SendMessageW(dialog, WM_GETFONT, 0, 0), TRUE);
}

// Made block by block, column by column, top to bottom: the tab order.
void BuildControls(HWND dialog, DialogState& state) {
  std::vector<const SwitchRow*> placed;
  for (const SwitchRow& row : Switches())
    if (row.dialog.Shown()) placed.push_back(&row);
  std::sort(placed.begin(), placed.end(), [](const SwitchRow* a, const SwitchRow* b) {
    return std::tuple(BlockOrder(a->dialog.control), a->dialog.column, a->dialog.row) <
           std::tuple(BlockOrder(b->dialog.control), b->dialog.column, b->dialog.row);
  });
  for (const SwitchRow* row : placed) {
    const DialogPlacement& d = row->dialog;
    const int id = ControlId(*row);
    const int x = d.column == DialogColumn::kLeft ? 7 : kRightColumn;
    switch (d.control) {
      case DialogControl::kPathEdit: {
        const int y = kPathTop + 16 * d.row;
        Add(dialog, L"STATIC", std::string(d.controlText), SS_LEFT, id + 1, {7, y + 2, 25, y + 10});
        Add(dialog, L"STATIC", std::string(d.caption), SS_LEFT, id + 2, {27, y + 2, 98, y + 10});
        Add(dialog, L"EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, id, {100, y, kRightEdge - 26, y + 12});
        Add(dialog, L"BUTTON", uitext::kBrowse, WS_TABSTOP | BS_PUSHBUTTON, id + 3,
            {kRightEdge - 22, y, kRightEdge, y + 12});
        break;
      }
      case DialogControl::kEdit: {
        const int y = kEditTop + 16 * d.row;
        const bool left = d.column == DialogColumn::kLeft;
        Add(dialog, L"STATIC", std::string(d.controlText), SS_LEFT, id + 1, {x, y + 2, x + (left ? 18 : 48), y + 10});
        const int captionX = x + (left ? 20 : 50);
        Add(dialog, L"STATIC", std::string(d.caption), SS_LEFT, id + 2, {captionX, y + 2, captionX + 95, y + 10});
        const int editX = left ? 125 : kRightEdge - 60;
        Add(dialog, L"EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, id, {editX, y, editX + 60, y + 12});
        break;
      }
      case DialogControl::kCheckBox: {
        const int y = kBoxTop + 11 * d.row;
        Add(dialog, L"BUTTON", std::string(d.controlText), WS_TABSTOP | BS_AUTOCHECKBOX, id, {x, y, x + 50, y + 10});
        Add(dialog, L"STATIC", std::string(d.caption), SS_LEFT, id + 2, {x + 52, y + 1, x + 223, y + 10});
        break;
      }
      case DialogControl::kNone: break;
    }
    state.rows.push_back(row);
  }
  std::sort(state.rows.begin(), state.rows.end(),
            [](const SwitchRow* a, const SwitchRow* b) { return a->dialog.exchangeRank < b->dialog.exchangeRank; });
}

std::string ControlText(HWND dialog, const SwitchRow& row) {
  const HWND control = GetDlgItem(dialog, ControlId(row));
  if (row.kind == ArgumentKind::kFlag) return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0";
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return Utf8Text(text);
}

void ShowFields(HWND dialog, const DialogState& state) {
  for (const SwitchRow* row : state.rows) {
    const std::string text = FieldText(*row, state.fields);
    if (row->kind == ArgumentKind::kFlag)
      CheckDlgButton(dialog, ControlId(*row), text == "1" ? BST_CHECKED : BST_UNCHECKED);
    else
      SetDlgItemTextW(dialog, ControlId(*row), WideText(text).c_str());
  }
}

int Ask(HWND owner, const std::string& text, UINT style) {
  return MessageBoxW(owner, WideText(text).c_str(), WideText(uitext::kMessageBoxTitle).c_str(), style);
}

// Controls to fields in exchange order; the first refused value is reported
// and gets the focus.
bool TakeFields(HWND dialog, DialogState& state) {
  ConversionSettings fields = state.fields;
  for (const SwitchRow* row : state.rows) {
    if (const std::optional<FieldRefusal> refusal = ReadFieldText(*row, ControlText(dialog, *row), fields)) {
      Ask(dialog, refusal->text + "\n\n" + refusal->detail, MB_OK | MB_ICONEXCLAMATION);
      const HWND edit = GetDlgItem(dialog, ControlId(*row));
      SetFocus(edit);
      SendMessageW(edit, EM_SETSEL, 0, -1);
      return false;
    }
  }
  state.fields = fields;
  return true;
}

std::wstring Filter(std::string_view qtFilter) {
  // "INC (*.INC *.inc);;All (*)" becomes "INC\0*.INC;*.inc\0All\0*\0\0".
  std::wstring filter;
  std::string_view rest = qtFilter;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(";;"), rest.size());
    const std::string_view entry = rest.substr(0, end);
    const std::size_t open = entry.find(" (");
    std::string patterns(entry.substr(open + 2, entry.size() - open - 3));
    std::replace(patterns.begin(), patterns.end(), ' ', ';');
    filter += WideText(entry.substr(0, open)) + L'\0' + WideText(patterns) + L'\0';
    rest.remove_prefix(std::min(end + 2, rest.size()));
  }
  return filter + L'\0';
}

void Browse(HWND dialog, DialogState& state, const SwitchRow& row) {
  if (!TakeFields(dialog, state)) return;
  const bool input = row.dialog.browse == FileKind::kInput;
  std::wstring path(32768, L'\0');
  const std::wstring filter = Filter(input ? uitext::kIncFilter : uitext::kAptFilter);
  OPENFILENAMEW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = dialog;
  chooser.lpstrFilter = filter.c_str();
  chooser.lpstrFile = path.data();
  chooser.nMaxFile = static_cast<DWORD>(path.size());
  chooser.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | (input ? OFN_FILEMUSTEXIST : OFN_PATHMUSTEXIST);
  if (!(input ? GetOpenFileNameW(&chooser) : GetSaveFileNameW(&chooser))) return;
  path.resize(wcslen(path.c_str()));
  state.fields.*row.path.setting() = Utf8Text(path);
  ShowFields(dialog, state);
}

INT_PTR CALLBACK AboutProc(HWND about, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowTextW(about, WideText(uitext::kAboutCaption).c_str());
      SetDlgItemTextW(about, IDC_ABOUTTEXT, WideText(uitext::kAboutText).c_str());
      SetDlgItemTextW(about, IDC_ABOUTVERSION, WideText(std::string("Version ") + kQuorlanVersion).c_str());
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(about, IDOK);
      return TRUE;
    default: return FALSE;
  }
}

void OnOk(HWND dialog, DialogState& state) {
  if (!TakeFields(dialog, state)) return;
  if (state.fields.warnOverwrite && OutputFileExists(state.fields.outputPath) &&
      Ask(dialog, uitext::kOverwriteQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK OptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      state = reinterpret_cast<DialogState*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetWindowTextW(dialog, WideText(uitext::kDialogCaption).c_str());
      BuildControls(dialog, *state);
      ShowFields(dialog, *state);
      return TRUE;
    case WM_HELP: ShowWin32HelpTopic(); return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK) OnOk(dialog, *state);
      if (id == IDCANCEL) EndDialog(dialog, IDCANCEL);
      if (id == IDC_HELPTOPIC) ShowWin32HelpTopic();
      if (id == IDC_ABOUT) DialogBoxW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUT), dialog, AboutProc);
      for (const SwitchRow* row : state->rows)
        if (row->dialog.control == DialogControl::kPathEdit && id == ControlId(*row) + 3) Browse(dialog, *state, *row);
      return TRUE;
    }
    default: return FALSE;
  }
}

}  // namespace

DialogOutcome RunWin32OptionsDialog(ConversionSettings& fields) {
  DialogState state{fields, {}};
  const INT_PTR answer = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_OPTIONS), nullptr, OptionsProc,
                                         reinterpret_cast<LPARAM>(&state));
  if (answer == -1) return DialogOutcome::kUnavailable;
  if (answer != IDOK) return DialogOutcome::kCancelled;
  fields = state.fields;
  return DialogOutcome::kAccepted;
}

bool ShowWin32HelpTopic() {
  std::wstring program(32768, L'\0');
  program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
  const std::wstring topic = program.substr(0, program.find_last_of(L"\\/") + 1) + L"Help\\quorlanINC_To_APT.htm";
  if (GetFileAttributesW(topic.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", topic.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) >
         32;
}
