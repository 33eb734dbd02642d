/*
 * Asks the dialog's questions with Qt's modal boxes and file chooser. Each function blocks in
 * exec() until the user closes the window, then hands back a plain value. The boxes use Qt's
 * standard buttons and change only their captions, so answers are still compared by button code.
 */
#include "app/DialogPrompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/UiTexts.h"

namespace quorlan::app {

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

void QtDialogPrompts::ShowInvalidField(QWidget* parent, const QString& text, const QString& detail) {
  QMessageBox box(QMessageBox::Warning, Text(uitext::kMessageBoxTitle), text, QMessageBox::Ok, parent);
  box.setInformativeText(detail);
  box.button(QMessageBox::Ok)->setText(Text(uitext::kOk));
  box.exec();
}

bool QtDialogPrompts::AskYesNo(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, Text(uitext::kMessageBoxTitle), text, QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.button(QMessageBox::Yes)->setText(Text(uitext::kYes));
  box.button(QMessageBox::No)->setText(Text(uitext::kNo));
  box.setDefaultButton(QMessageBox::Yes);
  // Closing the box without choosing gives false, since Qt treats the only button with the No role
  // as the escape button.
  return box.exec() == QMessageBox::Yes;
}

QString QtDialogPrompts::ChooseFile(QWidget* parent, FileKind kind) {
  QFileDialog chooser(parent);
  chooser.setAcceptMode(QFileDialog::AcceptOpen);
  if (kind == FileKind::Input) {
    // The chooser itself refuses a name that does not exist.
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilter(Text(uitext::kIncFilter));
  } else {
    // Any name in an existing folder: the file is written, not read.
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setNameFilter(Text(uitext::kAptFilter));
    // Added only when the typed name has no suffix: "Teil" becomes "Teil.APT".
    chooser.setDefaultSuffix("APT");
  }
  // The empty string is the cancel signal, so first() is reached only with a selection.
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return {};
  return chooser.selectedFiles().first();
}

void ShowMessageBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, Text(uitext::kMessageBoxTitle), text, QMessageBox::Ok, parent);
  box.button(QMessageBox::Ok)->setText(Text(uitext::kOk));
  box.exec();
}

}  // namespace quorlan::app
