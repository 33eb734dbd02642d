#include "app/CQuorlanDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "app/AppIcon.h"
#include "app/CAboutDlg.h"
#include "app/CQuorlanApp.h"
#include "app/DialogValidation.h"
#include "app/SwitchTable.h"
#include "app/UiTexts.h"

namespace quorlan::app {

namespace {

// Passes the length along, because a string_view need not end in a null character.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Fills three neighbouring columns: control text, caption and edit. As the caption's buddy, the
// edit gets the focus when a shortcut marked in the caption is pressed.
QLineEdit* AddEdit(QGridLayout* grid, int row, int column, const DialogPlacement& placement) {
  auto* edit = new QLineEdit;
  edit->setObjectName(Utf8(placement.objectName));
  auto* text = new QLabel(Utf8(placement.caption));
  text->setBuddy(edit);
  grid->addWidget(new QLabel(Utf8(placement.controlText)), row, column);
  grid->addWidget(text, row, column + 1);
  grid->addWidget(edit, row, column + 2);
  return edit;
}

QCheckBox* AddBox(QGridLayout* grid, int row, int column, const DialogPlacement& placement) {
  auto* box = new QCheckBox(Utf8(placement.controlText));
  box->setObjectName(Utf8(placement.objectName));
  grid->addWidget(box, row, column);
  grid->addWidget(new QLabel(Utf8(placement.caption)), row, column + 1);
  return box;
}

QPushButton* AddButton(QBoxLayout* row, const char* name, const char* text) {
  auto* button = new QPushButton(Utf8(text));
  button->setObjectName(name);
  // Push buttons in a QDialog are auto-default by nature, and one with the focus would take the
  // Enter key away from OK.
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

}  // namespace

// ownPrompts_ is declared before prompts_ and so initialised first, which lets prompts_ point to
// it when the caller passes null.
CQuorlanDlg::CQuorlanDlg(IDialogPrompts* prompts, QWidget* parent)
    : QDialog(parent),
      ownPrompts_(prompts ? nullptr : std::make_unique<QtDialogPrompts>()),
      prompts_(prompts ? prompts : ownPrompts_.get()) {
  setObjectName("CQuorlanDlg");
  setWindowTitle(Utf8(uitext::kDialogCaption));
  setWindowIcon(AppIcon());
  BuildControls();
  UpdateData(false);
}

CQuorlanDlg::~CQuorlanDlg() = default;

void CQuorlanDlg::BuildControls() {
  // Created block by block, column by column, top to bottom: the tab order.
  const std::vector<const SwitchRow*> placed = DialogRowsInTabOrder();

  auto* paths = new QGridLayout;
  auto* numbers = new QGridLayout;
  auto* switches = new QGridLayout;
  for (const SwitchRow* row : placed) {
    const DialogPlacement& d = row->dialog;
    const bool left = d.column == DialogColumn::Left;
    Control control{row, nullptr, nullptr};
    switch (d.control) {
      case DialogControl::PathEdit: {
        control.edit = AddEdit(paths, d.row, 0, d);
        control.edit->setMinimumWidth(420);
        auto* browse = new QPushButton(Utf8(uitext::kBrowse));
        const bool input = d.browse == FileKind::Input;
        browse->setObjectName(input ? "browseInput" : "browseOutput");
        browse->setAutoDefault(false);
        browse->setMaximumWidth(32);
        paths->addWidget(browse, d.row, 3);
        connect(browse, &QPushButton::clicked, this,
                input ? &CQuorlanDlg::OnBrowseInput : &CQuorlanDlg::OnBrowseOutput);
        break;
      }
      case DialogControl::Edit:
        control.edit = AddEdit(numbers, d.row, left ? 0 : 4, d);
        control.edit->setMaximumWidth(100);
        break;
      case DialogControl::CheckBox: control.box = AddBox(switches, d.row, left ? 0 : 3, d); break;
      case DialogControl::None: break;
    }
    controls_.push_back(control);
  }
  std::sort(controls_.begin(), controls_.end(),
            [](const Control& a, const Control& b) { return a.row->dialog.exchangeRank < b.row->dialog.exchangeRank; });
  numbers->setColumnMinimumWidth(3, 40);
  numbers->setColumnStretch(3, 1);
  switches->setVerticalSpacing(2);
  switches->setColumnMinimumWidth(2, 24);
  switches->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(paths);
  layout->addSpacing(8);
  layout->addLayout(numbers);
  layout->addSpacing(8);
  layout->addLayout(switches);
  layout->addSpacing(8);
  layout->addLayout(BuildButtonRow());
}

QLayout* CQuorlanDlg::BuildButtonRow() {
  auto* buttons = new QHBoxLayout;
  QPushButton* about = AddButton(buttons, "about", uitext::kAboutMenuItem);
  buttons->addStretch(1);
  QPushButton* ok = AddButton(buttons, "ok", uitext::kOk);
  QPushButton* cancel = AddButton(buttons, "cancel", uitext::kCancel);
  QPushButton* help = AddButton(buttons, "help", uitext::kHelp);
  ok->setDefault(true);
  // Uses the system-menu command, so both ways open the box through the same code.
  connect(about, &QPushButton::clicked, this, [this] { OnSysCommand(kIdmAboutBox); });
  connect(ok, &QPushButton::clicked, this, &CQuorlanDlg::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, &CQuorlanDlg::helpRequested);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &CQuorlanDlg::helpRequested);
  return buttons;
}

void CQuorlanDlg::SetFields(const context::ConversionSettings& fields) {
  fields_ = fields;
  UpdateData(false);
}

bool CQuorlanDlg::UpdateData(bool saveAndValidate) {
  if (saveAndValidate) return SaveAndValidate();
  for (const Control& c : controls_) {
    const SwitchRow& row = *c.row;
    switch (row.kind) {
      case ArgumentKind::Flag: c.box->setChecked(fields_.*row.flag.setting()); break;
      case ArgumentKind::Real: c.edit->setText(QString::number(fields_.*row.real.setting(), 'g', 15)); break;
      case ArgumentKind::Integer:
        // The dialog's numbers are unsigned, as its ranges are.
        c.edit->setText(QString::number(static_cast<std::uint32_t>(fields_.*row.integer.setting())));
        break;
      case ArgumentKind::Path: c.edit->setText(QString::fromStdString(fields_.*row.path.setting())); break;
    }
  }
  return true;
}

// The answer is always false, so a caller can return it directly as its own refusal.
bool CQuorlanDlg::Refuse(QLineEdit* edit, const QString& text, const QString& detail) {
  prompts_->ShowInvalidField(this, text, detail);
  edit->setFocus();
  edit->selectAll();
  return false;
}

bool CQuorlanDlg::SaveAndValidate() {
  context::ConversionSettings f = fields_;
  for (const Control& c : controls_) {
    const std::string text = c.box ? (c.box->isChecked() ? "1" : "0") : c.edit->text().toStdString();
    if (const std::optional<FieldRefusal> refusal = ReadFieldText(*c.row, text, f))
      return Refuse(c.edit, Utf8(refusal->text), Utf8(refusal->detail));
  }
  fields_ = f;
  return true;
}

void CQuorlanDlg::OnOK() {
  // Validation comes first because the overwrite test reads fields_, which must match the controls
  // by then. Answering no keeps the dialog open.
  if (!UpdateData(true)) return;
  if (fields_.warnOverwrite && OutputFileExists(fields_.outputPath) &&
      !prompts_->AskYesNo(this, Utf8(uitext::kOverwriteQuestion)))
    return;
  accept();
}

void CQuorlanDlg::Browse(FileKind kind) {
  if (!UpdateData(true)) return;
  const QString path = prompts_->ChooseFile(this, kind);
  if (path.isEmpty()) return;
  for (const Control& c : controls_)
    if (c.row->dialog.control == DialogControl::PathEdit && c.row->dialog.browse == kind)
      fields_.*c.row->path.setting() = path.toStdString();
  UpdateData(false);
}

void CQuorlanDlg::OnBrowseInput() { Browse(FileKind::Input); }
void CQuorlanDlg::OnBrowseOutput() { Browse(FileKind::Output); }

bool CQuorlanDlg::OnSysCommand(int id) {
  // Masks out the low four bits: 0x0013 becomes 0x0010 and is handled, 0x0020 is not.
  if ((id & 0xFFF0) != kIdmAboutBox) return false;
  // May live on the stack despite its parent: exec() returns only after the box has closed, and
  // the destructor removes it from the parent's children.
  CAboutDlg about(this);
  about.exec();
  return true;
}

}  // namespace quorlan::app
