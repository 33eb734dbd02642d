#pragma once
// The options dialog "APT-CL Ausgabe Optionen": both files, the angle limits,
// precisions, width and every switch of the command line except -D.

#include <QDialog>
#include <memory>
#include <vector>

#include "app/DialogFields.h"
#include "app/DialogPrompts.h"

class QCheckBox;
class QLayout;
class QLineEdit;
class QPushButton;

namespace quorlan::app {

struct SwitchRow;

class CQuorlanDlg : public QDialog {
  Q_OBJECT

 public:
  /// The About item's command; the low four bits are free for the window system.
  static constexpr int kIdmAboutBox = 0x0010;

  /// `prompts` answers the dialog's questions (Qt message boxes and file
  /// choosers when null); it must outlive the dialog.
  explicit CQuorlanDlg(IDialogPrompts* prompts = nullptr, QWidget* parent = nullptr);
  ~CQuorlanDlg() override;

  /// The dialog's values; only the fields the switch table places in the
  /// dialog are its own, the rest are carried through unchanged.
  const context::ConversionSettings& fields() const { return fields_; }
  /// Replaces the fields and shows them in the controls.
  void SetFields(const context::ConversionSettings& fields);

  /// true: controls to fields, validating in exchange order; the first bad
  /// control is reported, gets the focus and stops the exchange (answer false).
  /// false: fields to controls.
  bool UpdateData(bool saveAndValidate = true);

  /// System-menu commands: the About item opens the About box. Answers
  /// whether the command was handled.
  bool OnSysCommand(int id);

 signals:
  /// The "&Hilfe" button: the application shows the help topic.
  void helpRequested();

 public slots:
  void OnOK();
  void OnBrowseInput();
  void OnBrowseOutput();

 private:
  // One control of a switch table row: a check box or an edit.
  struct Control {
    const SwitchRow* row;
    QCheckBox* box;
    QLineEdit* edit;
  };

  void BuildControls();
  QLayout* BuildButtonRow();
  void Browse(FileKind kind);
  bool SaveAndValidate();
  bool Refuse(QLineEdit* edit, const QString& text, const QString& detail);

  std::unique_ptr<IDialogPrompts> ownPrompts_;
  IDialogPrompts* prompts_;
  context::ConversionSettings fields_ = DialogDefaults();
  std::vector<Control> controls_;  // in exchange order
};

}  // namespace quorlan::app
