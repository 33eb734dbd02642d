/*
 * Serves the start-up sequence with Qt windows for the dialog branch and with the terminal for
 * batch runs. The application object is made by the first options dialog, and the windows shown
 * later in the dialog branch depend on it, so that dialog has to come first.
 */
#include "app/QtFrontEnd.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <iostream>

#include "app/AppIcon.h"
#include "app/CQuorlanDlg.h"
#include "app/DialogPrompts.h"
#include "app/DisplayCheck.h"
#include "app/HelpTopic.h"
#include "app/RunReport.h"
#include "platform/Terminal.h"

namespace quorlan::app {

QtFrontEnd::QtFrontEnd(int& argc, char** argv)
    : argc_(argc), argv_(argv), terminalObserver_(std::cerr, platform::StandardErrorIsTerminal()) {}

QtFrontEnd::~QtFrontEnd() {
  dialogObserver_.reset();  // its windows go before the application object
}

void QtFrontEnd::MakeApplication() {
  // Qt allows one application object per process, so an existing one is used as it is.
  if (application_ || QApplication::instance()) return;
  application_ = std::make_unique<QApplication>(argc_, argv_);
  QApplication::setWindowIcon(AppIcon());
  // Qt's own texts (file chooser, context menus) in German, where installed.
  auto* translator = new QTranslator(application_.get());
  if (translator->load(QLocale(QLocale::German), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
}

DialogOutcome QtFrontEnd::RunOptionsDialog(context::ConversionSettings& settings) {
  if (!QApplication::instance()) {
    // Checked before MakeApplication, because QApplication ends the process when it finds no
    // usable display, and Unavailable could then not be returned.
    const DisplayStatus display = CheckDisplay();
    if (!display.usable) {
      whyNoDialog_ = display.problem;
      return DialogOutcome::Unavailable;
    }
  }
  MakeApplication();
  CQuorlanDlg dialog;
  QObject::connect(&dialog, &CQuorlanDlg::helpRequested, [] { ShowHelpTopic(); });
  dialog.SetFields(settings);
  // Cancelling returns before ApplyDialogFields, so the edited values are not copied back.
  if (dialog.exec() != QDialog::Accepted) return DialogOutcome::Cancelled;
  ApplyDialogFields(dialog.fields(), settings);
  return DialogOutcome::Accepted;
}

bool QtFrontEnd::ConfirmOverwrite(const std::string&) {
  return AskOverwriteOnTerminal(std::cin, std::cerr, platform::StandardInputIsTerminal());
}

void QtFrontEnd::ShowRunWarnings(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  ShowMessageBox(nullptr, QString::fromStdString(WarningBoxText(lines)));
}

context::IConversionObserver& QtFrontEnd::Observer(bool dialogBranch) {
  if (!dialogBranch) return terminalObserver_;
  // Made once and then reused, so the returned reference stays valid as long as the front end.
  if (!dialogObserver_) dialogObserver_ = std::make_unique<QtConversionObserver>();
  return *dialogObserver_;
}

}  // namespace quorlan::app
