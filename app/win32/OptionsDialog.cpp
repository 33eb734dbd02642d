/*
 * Lets the user edit a copy of the conversion settings in a native dialog whose controls are built
 * from switch table rows. Opening it creates the controls and fills them from the shared
 * DialogState; commands then move values back through one validating step, which browsing and OK
 * both pass first. The caller's settings change only when the dialog ends with OK, so cancelling,
 * or a dialog that cannot run, leaves them as they were.
 */
#include "app/win32/OptionsDialog.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/CQuorlanApp.h"
#include "app/DialogFields.h"
#include "app/DialogValidation.h"
#include "app/SwitchTable.h"
#include "app/UiTexts.h"
#include "app/Version.h"
#include "app/win32/Resources.h"
#include "platform_ui/win32/NativeWindows.h"

namespace quorlan::app {

// The index comes from pointer distance, so row must be an element of Switches() itself; a copy
// would give a meaningless id. Index 3 gives 1000 + 4 * 3 = 1012, which leaves 1013 to 1015 for
// its companions.
int SwitchControlId(const SwitchRow& row) { return IDC_SWITCH_FIRST + 4 * static_cast<int>(&row - Switches().data()); }

namespace {

namespace ui = platform::ui;
using ui::ControlKind;

// The Qt dialog's grid in dialog units: paths on top, the short edits below
// them, the boxes under those, two columns each.
constexpr int kPathTop = 7;
constexpr int kEditTop = 45;
// Edit rows 0 to 2 fit above this line: row 2 spans 77 to 89, while a row 3 would start at 93 and
// run into the boxes.
constexpr int kBoxTop = 97;
constexpr int kRightColumn = 240;
constexpr int kRightEdge = 463;

// Shared by the dialog's handlers for one run. The rows point into the switch table, and the list
// stays empty until BuildControls fills it.
struct DialogState {
  context::ConversionSettings fields;
  std::vector<const SwitchRow*> rows;  // in exchange order
};

// Made block by block, column by column, top to bottom: the tab order.
void BuildControls(ui::Window dialog, DialogState& state) {
  const std::vector<const SwitchRow*> placed = DialogRowsInTabOrder();
  for (const SwitchRow* row : placed) {
    const DialogPlacement& d = row->dialog;
    const int id = SwitchControlId(*row);
    const int x = d.column == DialogColumn::Left ? 7 : kRightColumn;
    switch (d.control) {
      case DialogControl::PathEdit: {
        // Rows 0 and 1 fit: row 1 spans 23 to 35, while row 2 would reach 51, past kEditTop.
        const int y = kPathTop + 16 * d.row;
        ui::AddControl(dialog, ControlKind::Label, std::string(d.controlText), id + 1, {7, y + 2, 25, y + 10});
        ui::AddControl(dialog, ControlKind::Label, std::string(d.caption), id + 2, {27, y + 2, 98, y + 10});
        ui::AddControl(dialog, ControlKind::Edit, "", id, {100, y, kRightEdge - 26, y + 12});
        ui::AddControl(dialog, ControlKind::Button, uitext::kBrowse, id + 3, {kRightEdge - 22, y, kRightEdge, y + 12});
        break;
      }
      case DialogControl::Edit: {
        const int y = kEditTop + 16 * d.row;
        const bool left = d.column == DialogColumn::Left;
        ui::AddControl(dialog, ControlKind::Label, std::string(d.controlText), id + 1,
                       {x, y + 2, x + (left ? 18 : 48), y + 10});
        const int captionX = x + (left ? 20 : 50);
        ui::AddControl(dialog, ControlKind::Label, std::string(d.caption), id + 2,
                       {captionX, y + 2, captionX + 95, y + 10});
        const int editX = left ? 125 : kRightEdge - 60;
        ui::AddControl(dialog, ControlKind::Edit, "", id, {editX, y, editX + 60, y + 12});
        break;
      }
      case DialogControl::CheckBox: {
        const int y = kBoxTop + 11 * d.row;
        ui::AddControl(dialog, ControlKind::CheckBox, std::string(d.controlText), id, {x, y, x + 50, y + 10});
        ui::AddControl(dialog, ControlKind::Label, std::string(d.caption), id + 2, {x + 52, y + 1, x + 223, y + 10});
        break;
      }
      case DialogControl::None: break;
    }
    state.rows.push_back(row);
  }
  // Creation order has already set the tab order of the fields, so sorting here changes only the
  // order in which values are read, checked and shown.
  std::sort(state.rows.begin(), state.rows.end(),
            [](const SwitchRow* a, const SwitchRow* b) { return a->dialog.exchangeRank < b->dialog.exchangeRank; });
  // The resource script's buttons come after the fields, in the order the
  // bottom row shows them, as in the Linux dialog.
  for (const int button : {IDC_ABOUT, ui::kOkButton, ui::kCancelButton, IDC_HELPTOPIC})
    ui::MoveToEndOfTabOrder(dialog, button);
}

// Reduces both kinds of control to text, so that one reader serves them; a flag's "1" is the same
// mark ShowFields compares with.
std::string ControlText(ui::Window dialog, const SwitchRow& row) {
  if (row.kind == ArgumentKind::Flag) return ui::Checked(dialog, SwitchControlId(row)) ? "1" : "0";
  return ui::ControlText(dialog, SwitchControlId(row));
}

void ShowFields(ui::Window dialog, const DialogState& state) {
  for (const SwitchRow* row : state.rows) {
    const std::string text = FieldText(*row, state.fields);
    if (row->kind == ArgumentKind::Flag)
      ui::SetChecked(dialog, SwitchControlId(*row), text == "1");
    else
      ui::SetControlText(dialog, SwitchControlId(*row), text);
  }
}

// Controls to fields in exchange order; the first refused value is reported
// and gets the focus.
bool TakeFields(ui::Window dialog, DialogState& state) {
  // Values collect in a copy, so a refusal at the third row also drops the first two and
  // state.fields stays as it was.
  context::ConversionSettings fields = state.fields;
  for (const SwitchRow* row : state.rows) {
    if (const std::optional<FieldRefusal> refusal = ReadFieldText(*row, ControlText(dialog, *row), fields)) {
      ui::ShowMessageBox(dialog, refusal->text + "\n\n" + refusal->detail, uitext::kMessageBoxTitle,
                         ui::BoxKind::Exclamation);
      ui::FocusAndSelectAll(dialog, SwitchControlId(*row));
      return false;
    }
  }
  state.fields = fields;
  return true;
}

// The input chooser starts empty, as the established dialog's; the output
// chooser proposes the APT file that the output field names, else the one
// beside the INC file (<name>.apt), and adds ".apt" to a typed name.
ui::FileChoice Choice(const DialogState& state, FileKind kind) {
  if (kind == FileKind::Input) return {true, uitext::kIncFilter, "", "inc"};
  const std::string& output = state.fields.outputPath;
  return {false, uitext::kAptFilter, output.empty() ? ProposedAptPath(state.fields.inputPath) : output, "apt"};
}

// Typed values are taken first because ShowFields rewrites the controls from the state and would
// otherwise wipe edits not yet read. This also lets the output proposal follow an input path just
// typed. A refused value stops here, before the chooser opens.
void Browse(ui::Window dialog, DialogState& state, const SwitchRow& row) {
  if (!TakeFields(dialog, state)) return;
  const std::optional<std::string> path = ui::ChooseFile(dialog, Choice(state, row.dialog.browse));
  if (!path) return;
  state.fields.*row.path.setting() = *path;
  ShowFields(dialog, state);
}

void ShowAbout(ui::Window owner) {
  ui::DialogHandlers about;
  about.opened = [](ui::Window box) {
    ui::SetTitle(box, uitext::kAboutCaption);
    ui::SetWindowIcons(box, IDI_QUORLAN);
    ui::SetControlText(box, IDC_ABOUTTEXT, uitext::kAboutText);
    ui::SetControlText(box, IDC_ABOUTVERSION, uitext::VersionLabel(kQuorlanVersion));
  };
  about.command = [](ui::Window box, int id) {
    if (id == ui::kOkButton || id == ui::kCancelButton) ui::CloseDialog(box, ui::kOkButton);
  };
  ui::RunDialog(IDD_ABOUT, owner, about);
}

// Validation runs first, so the overwrite check sees the path now in the control. Returning early,
// after a refusal or a No, leaves the dialog open for correction.
void OnOk(ui::Window dialog, DialogState& state) {
  if (!TakeFields(dialog, state)) return;
  if (state.fields.warnOverwrite && OutputFileExists(state.fields.outputPath) &&
      !ui::ShowMessageBox(dialog, uitext::kOverwriteQuestion, uitext::kMessageBoxTitle, ui::BoxKind::Question))
    return;
  ui::CloseDialog(dialog, ui::kOkButton);
}

// A browse button is recognised by its offset of 3 from the row's id, so a path row at index 0
// answers to 1003.
void OnCommand(ui::Window dialog, DialogState& state, int id) {
  if (id == ui::kOkButton) OnOk(dialog, state);
  if (id == ui::kCancelButton) ui::CloseDialog(dialog, ui::kCancelButton);
  if (id == IDC_HELPTOPIC) ShowWin32HelpTopic();
  if (id == IDC_ABOUT) ShowAbout(dialog);
  for (const SwitchRow* row : state.rows)
    if (row->dialog.control == DialogControl::PathEdit && id == SwitchControlId(*row) + 3) Browse(dialog, state, *row);
}

}  // namespace

DialogOutcome RunWin32OptionsDialog(context::ConversionSettings& fields) {
  DialogState state{fields, {}};
  ui::DialogHandlers handlers;
  handlers.opened = [&state](ui::Window dialog) {
    ui::SetTitle(dialog, uitext::kDialogCaption);
    ui::SetWindowIcons(dialog, IDI_QUORLAN);
    // Must precede ShowFields, which walks the rows collected here and sets the controls made for
    // them.
    BuildControls(dialog, state);
    ShowFields(dialog, state);
  };
  // A path typed at once goes into the INC field (and replaces one given).
  handlers.firstFocus = SwitchControlId(*FindSwitch("I"));
  handlers.command = [&state](ui::Window dialog, int id) { OnCommand(dialog, state, id); };
  handlers.help = [](ui::Window) { ShowWin32HelpTopic(); };
  const int answer = ui::RunDialog(IDD_OPTIONS, nullptr, handlers);
  // Tested before the OK comparison, which would otherwise report -1 as a cancel.
  if (answer == -1) return DialogOutcome::Unavailable;
  if (answer != ui::kOkButton) return DialogOutcome::Cancelled;
  fields = state.fields;
  return DialogOutcome::Accepted;
}

bool ShowWin32HelpTopic() { return ui::OpenBesideProgram("Help\\quorlanINC_To_APT.htm"); }

}  // namespace quorlan::app
