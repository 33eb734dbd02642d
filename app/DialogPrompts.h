#pragma once
// The small modal questions the options dialog asks: a refused field, the
// overwrite question and the file choosers. Behind an interface so tests can
// answer them without a person.

#include <QString>

#include "app/FileKind.h"

class QWidget;

namespace quorlan::app {

class IDialogPrompts {
 public:
  virtual ~IDialogPrompts() = default;
  /// `text` is the rule that was broken; `detail` names the field and its range.
  virtual void ShowInvalidField(QWidget* parent, const QString& text, const QString& detail) = 0;
  /// A question with the buttons Ja and Nein; true for Ja.
  virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
  /// The chosen full path, or empty when the chooser was cancelled.
  virtual QString ChooseFile(QWidget* parent, FileKind kind) = 0;
};

/// Message boxes and file choosers of Qt, with German buttons.
class QtDialogPrompts : public IDialogPrompts {
 public:
  void ShowInvalidField(QWidget* parent, const QString& text, const QString& detail) override;
  bool AskYesNo(QWidget* parent, const QString& text) override;
  QString ChooseFile(QWidget* parent, FileKind kind) override;
};

/// A message box with an OK button and a warning icon (conversion errors).
void ShowMessageBox(QWidget* parent, const QString& text);

}  // namespace quorlan::app
