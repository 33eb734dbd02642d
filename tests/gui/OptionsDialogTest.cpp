// The options dialog as the user meets it: filled from the remembered values
// and the command line, its range checks, the overwrite question, browsing,
// the About box, and what OK and Abbruch do to the start-up.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest>
#include <map>
#include <sstream>

#include "app/BatchRun.h"
#include "app/CAboutDlg.h"
#include "app/CQuorlanApp.h"
#include "app/CQuorlanDlg.h"
#include "app/HelpTopic.h"
#include "app/QtFrontEnd.h"
#include "app/QtRememberedValues.h"
#include "app/SwitchTable.h"
#include "app/Version.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/MemoryStore.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

// These look a control up by its object name and widget type; findChild gives null when no such
// child exists, so a renamed control makes the caller fail.
QLineEdit* Edit(QWidget& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name); }
QCheckBox* Box(QWidget& dialog, const char* name) { return dialog.findChild<QCheckBox*>(name); }
QPushButton* Button(QWidget& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }

using testsupport::MemoryStore;

// One start of the program with the real front end; `drive` works the dialog.
struct Start {
  // Stands in for the remembered values: a test fills it before Run and inspects its values and
  // write count afterwards.
  MemoryStore store;
  std::ostringstream errors;
  // Holds -99 until InitInstance has returned its exit status.
  int status = -99;
  context::ConversionSettings settings;

  // Blocks until the start is over. InitInstance runs the dialog modally, so the watcher has to
  // exist beforehand, and drive must close the dialog or Run does not return. The arguments are
  // passed without the program name.
  void Run(const QStringList& arguments, std::function<void(app::CQuorlanDlg*)> drive) {
    ModalWatcher<app::CQuorlanDlg> watcher(drive);
    int argc = 1;
    char name[] = "quorlan";
    // The name is a writable array because argv holds char pointers, and argc and argv are
    // declared before the front end so that they outlive it.
    char* argv[] = {name, nullptr};
    app::QtFrontEnd frontEnd(argc, argv);
    app::CQuorlanApp app(store, frontEnd, errors);
    std::vector<std::string> words;
    for (const QString& a : arguments) words.push_back(a.toStdString());
    status = app.InitInstance(words);
    // The application object is local to Run, so its settings are copied out for the test to
    // check.
    settings = app.settings();
  }
};

// Supplies one readable input file and a path for an output that does not exist yet. dir has to be
// declared first, because inc and apt are built from it while the members are initialised in
// order.
struct Fixture {
  testsupport::TempDir dir;
  QString inc = QString::fromStdString((dir / "part.inc").string());
  QString apt = QString::fromStdString((dir / "part.apt").string());
  Fixture() { testsupport::WriteFile(inc.toStdString(), incasm::Assemble("header\n")); }
};

}  // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the table for
// its namesake, which then runs once per row. Some tests build the dialog directly and work it
// without exec(), while those using Start go through the complete start-up. QCOMPARE and QVERIFY
// return from the enclosing function on failure, which matters inside lambdas and loops.
class OptionsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void showsEveryLabelCaptionAndButton();
  void everyDialogRowOfTheSwitchTableHasItsControl();
  void filledFromRememberedValuesAndCommandLine();
  void cancelConvertsNothingAndRemembersNothing();
  void okConvertsAndReverseLcsTurnsOnWorldCoordinates();
  void refusesValuesOutOfRange_data();
  void refusesValuesOutOfRange();
  void firstFailingControlInExchangeOrderWins();
  void acceptsTheLimitsOfEachRange();
  void overwriteQuestion_data();
  void overwriteQuestion();
  void browseRefusedWhileAFieldIsInvalid();
  void browseFillsThePath();
  void aboutItemOpensTheAboutBox();
  void helpTopicBesideTheProgram();
  void rememberedValuesInQSettings();
};

// The wording is checked in two strengths: labels by presence, so further labels are allowed, and
// check boxes as an exact list.
void OptionsDialogTest::showsEveryLabelCaptionAndButton() {
  app::CQuorlanDlg dialog;
  QCOMPARE(dialog.windowTitle(), QString("APT-CL Ausgabe Optionen"));
  QStringList labels;
  for (QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  const QStringList expected = {"-I",
                                "Eingabe INC Datei:",
                                "-O",
                                "Ausgabe APT Datei:",
                                "-F",
                                "Vorschub Winkelbegrenz.:",
                                "-R",
                                "Eilgang Winkelbegrenz.:",
                                "-DPrecision",
                                "Dezimalpräzision:",
                                "-VPrecision",
                                "Vektorpräzision:",
                                "-WIDTH",
                                "Spalten Breite:",
                                "Ausgabe in Weltkoordinaten",
                                "LCS Umkehren (Erfordert -W)",
                                "Ausgabe Werkzeugachsen Vektoren",
                                "Ausgabe Operationsinformationen",
                                "Ausgabe nächste Werkzeug Vorwahl",
                                "Ausgabe ROW/START, ROW/END",
                                "Ausgabe Werkzeuginformation",
                                "Verwende Werkzg. Nr. Format (forces -TOOLINFO)",
                                "wenn vektor quadranten überfährt Beweg.einf.",
                                "Warnen wenn Ausgabedatei bereits existiert",
                                "Erzwinge Vorschubwert nach jedem Eilgang",
                                "Ausgabe RAPID0/RAPID1 Format",
                                "Ausgabe K-Ans. Nummer und Name",
                                "Ausgabe Event Daten",
                                "Ausgabe Debug Daten",
                                "Ausgabe Drehen Zyklusdaten",
                                "Rohteildefinition Ausgeben"};
  // A missing caption is named in the failure message, which a bare contains() would not do.
  for (const QString& text : expected) QVERIFY2(labels.contains(text), qPrintable(text));
  QStringList boxes;
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) boxes << box->text();
  // findChildren lists children in the order they were added to their parent, so this comparison
  // fixes the order of the boxes as well as their texts.
  QCOMPARE(boxes, QStringList({"-W", "-M", "-5", "-OP", "-P", "-B", "-TOOLINFO", "-TOOLNO", "-X", "-C", "-FAR", "-N",
                               "-CVIEW", "-EVENT", "-DEBUG", "-TC", "-StockDef"}));
  QCOMPARE(Button(dialog, "ok")->text(), QString("OK"));
  QCOMPARE(Button(dialog, "cancel")->text(), QString("Abbruch"));
  // text() keeps the ampersand that marks the shortcut letter, so it belongs in the expected
  // string.
  QCOMPARE(Button(dialog, "help")->text(), QString("&Hilfe"));
  QCOMPARE(Button(dialog, "about")->text(), QString("Über Quor&lan..."));
  QCOMPARE(Button(dialog, "browseInput")->text(), QString("..."));
  QCOMPARE(Button(dialog, "browseOutput")->text(), QString("..."));
  // The default button is the one that Enter presses in a dialog.
  QVERIFY(Button(dialog, "ok")->isDefault());
}

// The controls are made from the switch table: each row placed in the
// dialog has its control, and that control carries exactly its own field.
void OptionsDialogTest::everyDialogRowOfTheSwitchTableHasItsControl() {
  int boxes = 0;
  int edits = 0;
  for (const app::SwitchRow& row : app::Switches()) {
    // Rows without a place in the dialog are skipped, so a row that lost its place would go
    // unnoticed here; the totals at the end catch that.
    if (!row.dialog.Shown()) continue;
    // The name is copied with its explicit length because findChild needs a zero-terminated
    // string, which QByteArray provides.
    const QByteArray name = QByteArray(row.dialog.objectName.data(), qsizetype(row.dialog.objectName.size()));
    RecordingPrompts prompts;
    // A new dialog and new settings for each row keep a value set for one switch from showing up
    // in the check of the next.
    app::CQuorlanDlg dialog(&prompts);
    context::ConversionSettings settings;
    switch (row.kind) {
      case app::ArgumentKind::Flag: {
        QCheckBox* box = Box(dialog, name);
        QVERIFY2(box, name);
        QCOMPARE(box->text(),
                 QString::fromUtf8(row.dialog.controlText.data(), qsizetype(row.dialog.controlText.size())));
        // The value travels from the control through UpdateData(true) into fields(), and from
        // there through ApplyDialogFields into the settings. The row's member pointer then picks
        // the setting that must have changed.
        box->setChecked(true);
        QVERIFY(dialog.UpdateData(true));
        app::ApplyDialogFields(dialog.fields(), settings);
        QVERIFY2(settings.*row.flag.setting(), name);
        ++boxes;
        break;
      }
      case app::ArgumentKind::Integer: {
        QLineEdit* edit = Edit(dialog, name);
        QVERIFY2(edit, name);
        // The upper limit itself must pass and the next number must not: for a range of 1 to 16,
        // 16 reaches the settings and 17 is refused.
        edit->setText(QString::number(row.dialog.range.max));
        QVERIFY(dialog.UpdateData(true));
        app::ApplyDialogFields(dialog.fields(), settings);
        QCOMPARE(settings.*row.integer.setting(), std::int32_t(row.dialog.range.max));
        edit->setText(QString::number(row.dialog.range.max + 1));
        QVERIFY(!dialog.UpdateData(true));
        // Exactly one refusal also shows that the limit accepted above raised none.
        QCOMPARE(prompts.refusals.size(), 1);
        ++edits;
        break;
      }
      case app::ArgumentKind::Real: {
        QLineEdit* edit = Edit(dialog, name);
        QVERIFY2(edit, name);
        // Angles may be negative. The value -12.25 has an exact binary form, so the conversion
        // from text brings in no rounding.
        edit->setText("-12.25");
        QVERIFY(dialog.UpdateData(true));
        app::ApplyDialogFields(dialog.fields(), settings);
        QCOMPARE(settings.*row.real.setting(), -12.25);
        ++edits;
        break;
      }
      case app::ArgumentKind::Path: {
        QLineEdit* edit = Edit(dialog, name);
        QVERIFY2(edit, name);
        // The blank in the file name must survive the exchange unchanged.
        edit->setText("/parts/Teil 1.inc");
        QVERIFY(dialog.UpdateData(true));
        app::ApplyDialogFields(dialog.fields(), settings);
        QCOMPARE(settings.*row.path.setting(), std::string("/parts/Teil 1.inc"));
        ++edits;
        break;
      }
    }
    // Counts the flags that are on across the whole table, so a control wired to a second, wrong
    // field is noticed too. Flag rows without a setting of their own are passed over.
    int flagsOn = 0;
    for (const app::SwitchRow& other : app::Switches())
      if (other.kind == app::ArgumentKind::Flag && other.flag.setting()) flagsOn += settings.*other.flag.setting();
    // A number or path row must leave all counted flags off. A flag row turns on one flag, or two
    // when the row names a further flag that it brings with it.
    QCOMPARE(flagsOn, row.kind != app::ArgumentKind::Flag ? 0 : row.alsoFlag.IsSet() ? 2 : 1);
  }
  // The literal totals make a row that is added to or dropped from the dialog show up: 17 boxes
  // and 7 edit fields, 24 controls in all.
  QCOMPARE(boxes, 17);
  QCOMPARE(edits, 7);
}

void OptionsDialogTest::filledFromRememberedValuesAndCommandLine() {
  Start start;
  // Width 20 lies outside the permitted 32 to 256 on purpose; the other two values are within
  // their range of 1 to 16.
  start.store.values = {{"Precision", 3}, {"Vector Precision", 7}, {"Width", 20}};
  QMap<QString, QString> texts;
  QMap<QString, bool> checks;
  // With the output path missing, the dialog opens without -D. The lambda only collects values,
  // because a failed QCOMPARE in it would return before reject() and leave the dialog open, so
  // that Run would never come back. The comparisons follow once the dialog is gone.
  start.Run({"-I", "/parts/a.inc", "-W", "-F", "12.5", "-TOOLNO"}, [&](app::CQuorlanDlg* dialog) {
    for (const char* name : {"inputPath", "outputPath", "feedAngleLimit", "rapidAngleLimit", "precision",
                             "vectorPrecision", "columnWidth"})
      texts[name] = Edit(*dialog, name)->text();
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) checks[box->objectName()] = box->isChecked();
    dialog->reject();
  });
  QCOMPARE(texts["inputPath"], QString("/parts/a.inc"));
  QCOMPARE(texts["outputPath"], QString(""));
  QCOMPARE(texts["feedAngleLimit"], QString("12.5"));
  // No source named this limit, so 360 is the value the dialog starts with.
  QCOMPARE(texts["rapidAngleLimit"], QString("360"));
  QCOMPARE(texts["precision"], QString("3"));
  QCOMPARE(texts["vectorPrecision"], QString("7"));
  // The remembered 20 is not taken over, and the field shows 120 instead.
  QCOMPARE(texts["columnWidth"], QString("120"));
  // The map is keyed by object name, so 17 entries also prove that no two boxes share a name.
  QCOMPARE(checks.size(), 17);
  // Only the boxes for -W and -TOOLNO are ticked. The box for -TOOLINFO stays clear although the
  // caption of -TOOLNO says that it forces it, so the dialog shows the switches as given.
  for (auto it = checks.begin(); it != checks.end(); ++it)
    QCOMPARE(it.value(), it.key() == "worldCoordinates" || it.key() == "toolNumberFormat");
}

void OptionsDialogTest::cancelConvertsNothingAndRemembersNothing() {
  Fixture files;
  Start start;
  // Both paths are given, so -D is needed to get the dialog. Precision 4 gives the start a value
  // that it could remember, which makes the check for zero writes meaningful.
  start.Run({"-I", files.inc, "-O", files.apt, "-D", "-PRECISION", "4"},
            [](app::CQuorlanDlg* dialog) { Button(*dialog, "cancel")->click(); });
  QCOMPARE(start.status, int(app::kExitDeclined));
  QVERIFY(!QFile::exists(files.apt));
  QCOMPARE(start.store.writes, 0);
}

// Follows values from three sources to the end of a successful start: precision from the command
// line, paths and width from the dialog, and vector precision left untouched.
void OptionsDialogTest::okConvertsAndReverseLcsTurnsOnWorldCoordinates() {
  Fixture files;
  Start start;
  start.Run({"-PRECISION", "4"}, [&](app::CQuorlanDlg* dialog) {
    Edit(*dialog, "inputPath")->setText(files.inc);
    Edit(*dialog, "outputPath")->setText(files.apt);
    Edit(*dialog, "columnWidth")->setText("72");
    // Only this box is ticked; the -W box is left alone, so world coordinates can be on afterwards
    // only because the reverse option brings them along.
    Box(*dialog, "reverseLcs")->setChecked(true);
    Button(*dialog, "ok")->click();
  });
  QCOMPARE(start.status, int(app::kExitConverted));
  QVERIFY(start.settings.reverseLcs);
  QVERIFY(start.settings.worldCoordinates);
  QVERIFY(testsupport::ReadFile(files.apt.toStdString()).ends_with("END\r\nFINI\r\n"));
  // The whole map is compared, so nothing besides these three values may be stored. Vector
  // precision 10 was neither remembered nor entered and is saved all the same.
  QCOMPARE(start.store.values, (std::map<std::string, int>{{"Precision", 4}, {"Vector Precision", 10}, {"Width", 72}}));
}

// Each row gives a field's object name, the text typed, the complete message expected and a
// fragment of the detail text. The fragments vary between label, switch and range, so that
// together the rows cover the different parts of the detail.
void OptionsDialogTest::refusesValuesOutOfRange_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("detail");
  const QString precisionRange = "Bitte geben Sie eine ganze Zahl zwischen 1 und 16 ein.";
  const QString notANumber = "Bitte geben Sie eine Zahl ein.";
  const QString notAnInteger = "Bitte geben Sie eine positive ganze Zahl ein.";
  // Zero is a whole number just below the range, so it gets the range message and not the one for
  // text that is no number.
  QTest::newRow("precision 0") << "precision"
                               << "0" << precisionRange << "Dezimalpräzision";
  QTest::newRow("precision 17") << "precision"
                                << "17" << precisionRange << "erlaubt sind ganze Zahlen von 1 bis 16";
  QTest::newRow("vector precision 17") << "vectorPrecision"
                                       << "17" << precisionRange << "Vektorpräzision";
  QTest::newRow("vector precision 0") << "vectorPrecision"
                                      << "0" << precisionRange << "-VPrecision";
  QTest::newRow("width 31") << "columnWidth"
                            << "31"
                            << "Bitte geben Sie eine ganze Zahl zwischen 32 und 256 ein."
                            << "Spalten Breite";
  QTest::newRow("width 257") << "columnWidth"
                             << "257"
                             << "Bitte geben Sie eine ganze Zahl zwischen 32 und 256 ein."
                             << "von 32 bis 256";
  QTest::newRow("feed angle abc") << "feedAngleLimit"
                                  << "abc" << notANumber << "Vorschub Winkelbegrenz.";
  // A comma is not accepted as the decimal separator, even though the dialog is in German.
  QTest::newRow("rapid angle 1,5") << "rapidAngleLimit"
                                   << "1,5" << notANumber << "Eilgang Winkelbegrenz.";
  // An empty field is refused as no number; it does not fall back to a default or to zero.
  QTest::newRow("feed angle empty") << "feedAngleLimit"
                                    << "" << notANumber << "(-F)";
  QTest::newRow("precision abc") << "precision"
                                 << "abc" << notAnInteger << "von 1 bis 16";
  // A minus sign is turned down as not being a positive whole number, before the range comes into
  // play; compare the row for precision 0.
  QTest::newRow("precision -3") << "precision"
                                << "-3" << notAnInteger << "Dezimalpräzision";
  // 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits. It must be refused as
  // a number, not wrapped and then judged by the range.
  QTest::newRow("width 2^32") << "columnWidth"
                              << "4294967296" << notAnInteger << "Spalten Breite";
}

void OptionsDialogTest::refusesValuesOutOfRange() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  QFETCH(QString, detail);
  RecordingPrompts prompts;
  app::CQuorlanDlg dialog(&prompts);
  dialog.show();
  // The focus check below needs an active window, since focusWidget() reports the widget with
  // focus in the active window.
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QLineEdit* edit = Edit(dialog, field.toLatin1().constData());
  edit->setText(text);
  Button(dialog, "ok")->click();
  // Comparing the whole list proves there was exactly one refusal, which also makes the call to
  // first() below valid.
  QCOMPARE(prompts.refusals, QStringList{message});
  QVERIFY2(prompts.details.first().contains(detail), qPrintable(prompts.details.first()));
  QVERIFY(dialog.isVisible());
  // Rejected is also the result of a dialog that has not finished, so this shows only that OK did
  // not accept; the visibility check shows that the dialog stayed open.
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(QApplication::focusWidget(), edit);
  // The refused text stays in the field so that the user can correct it.
  QCOMPARE(edit->text(), text);
}

// Three fields are invalid at once, and they are filled in the reverse of the exchange order, so
// the order of typing cannot explain which one is reported.
void OptionsDialogTest::firstFailingControlInExchangeOrderWins() {
  RecordingPrompts prompts;
  app::CQuorlanDlg dialog(&prompts);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  Edit(dialog, "columnWidth")->setText("31");
  Edit(dialog, "precision")->setText("0");
  Edit(dialog, "rapidAngleLimit")->setText("x");
  Button(dialog, "ok")->click();
  // A single message for three bad fields shows that the exchange stops at the first failure.
  QCOMPARE(prompts.refusals, QStringList{"Bitte geben Sie eine Zahl ein."});
  QCOMPARE(QApplication::focusWidget(), Edit(dialog, "rapidAngleLimit"));
  // With the angle repaired, the next press of OK gets as far as precision 0. Width 31 is still
  // wrong but comes later and is not reported.
  Edit(dialog, "rapidAngleLimit")->setText("90");
  Button(dialog, "ok")->click();
  QCOMPARE(prompts.refusals.last(), QString("Bitte geben Sie eine ganze Zahl zwischen 1 und 16 ein."));
  QCOMPARE(QApplication::focusWidget(), Edit(dialog, "precision"));
  QVERIFY(dialog.isVisible());
}

void OptionsDialogTest::acceptsTheLimitsOfEachRange() {
  RecordingPrompts prompts;
  app::CQuorlanDlg dialog(&prompts);
  dialog.show();
  // The two passes put each whole-number field at both ends of its range: precision 1 then 16,
  // vector precision 16 then 1, width 32 then 256. The blanks around 16 and -7.25 must be ignored.
  for (const auto& [precision, vector, width] : {std::tuple{"1", "16", "32"}, std::tuple{" 16 ", "1", "256"}}) {
    Edit(dialog, "precision")->setText(precision);
    Edit(dialog, "vectorPrecision")->setText(vector);
    Edit(dialog, "columnWidth")->setText(width);
    Edit(dialog, "feedAngleLimit")->setText(" -7.25 ");
    QVERIFY(dialog.UpdateData(true));
  }
  QVERIFY(prompts.refusals.isEmpty());
  // The fields hold what the second pass entered.
  QCOMPARE(dialog.fields().precision, 16);
  QCOMPARE(dialog.fields().vectorPrecision, 1);
  QCOMPARE(dialog.fields().columnWidth, 256);
  QCOMPARE(dialog.fields().feedAngleLimit, -7.25);
  // Both path fields are still empty here, and OK accepts the dialog nevertheless.
  Button(dialog, "ok")->click();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void OptionsDialogTest::overwriteQuestion_data() {
  QTest::addColumn<bool>("warn");
  QTest::addColumn<bool>("exists");
  QTest::addColumn<QString>("answer");  // the button pressed, empty when no question
  QTest::addColumn<bool>("accepted");
  // The question needs both conditions: the warning switched on and the file present. The last two
  // rows each take one of them away and expect acceptance without a question.
  QTest::newRow("Ja") << true << true << "Ja" << true;
  QTest::newRow("Nein") << true << true << "Nein" << false;
  QTest::newRow("no file") << true << false << "" << true;
  QTest::newRow("no -C") << false << true << "" << true;
}

void OptionsDialogTest::overwriteQuestion() {
  QFETCH(bool, warn);
  QFETCH(bool, exists);
  QFETCH(QString, answer);
  QFETCH(bool, accepted);
  Fixture files;
  if (exists) testsupport::WriteFile(files.apt.toStdString(), std::string("old"));
  app::CQuorlanDlg dialog;  // the real message box
  dialog.show();
  Edit(dialog, "inputPath")->setText(files.inc);
  Edit(dialog, "outputPath")->setText(files.apt);
  Edit(dialog, "precision")->setText("5");
  Box(dialog, "warnOverwrite")->setChecked(warn);
  QString question;
  QStringList buttons;
  // The message box runs its own event loop inside the click on OK, so the answer has to be
  // arranged before that click.
  ModalWatcher<QMessageBox> watcher([&](QMessageBox* box) {
    question = box->text();
    // The captions are gathered in a separate loop because the click in the next one closes the
    // box.
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    // If no question was expected but one appears, the first button is pressed so that the test
    // goes on and fails at the check below, instead of waiting forever.
    for (QAbstractButton* b : box->buttons())
      if (b->text() == answer || answer.isEmpty()) return b->click();
  });
  Button(dialog, "ok")->click();
  if (answer.isEmpty()) {
    QCOMPARE(question, QString());
  } else {
    QCOMPARE(question, QString("Apt Datei existiert schon.\nOK zum Überschreiben?"));
    // Sorting makes the check independent of the order in which the box lists its buttons.
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Ja", "Nein"}));
  }
  QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
  // Nein returns the user to the open dialog, with the entries kept as the next two checks show.
  QCOMPARE(dialog.isVisible(), !accepted);
  QCOMPARE(Edit(dialog, "precision")->text(), QString("5"));
  QCOMPARE(Edit(dialog, "outputPath")->text(), files.apt);
  if (accepted) QCOMPARE(dialog.fields().outputPath, files.apt.toStdString());
}

void OptionsDialogTest::browseRefusedWhileAFieldIsInvalid() {
  RecordingPrompts prompts;
  // A path is ready to be handed out, so a chooser opened by mistake would leave its mark in the
  // input field.
  prompts.chosenPath = "/parts/chosen.inc";
  app::CQuorlanDlg dialog(&prompts);
  dialog.show();
  Edit(dialog, "columnWidth")->setText("10");
  Button(dialog, "browseInput")->click();
  Button(dialog, "browseOutput")->click();
  // Both browse buttons run the field checks first, and each press reports the bad width once.
  QCOMPARE(prompts.refusals.size(), 2);
  QCOMPARE(prompts.refusals.first(), QString("Bitte geben Sie eine ganze Zahl zwischen 32 und 256 ein."));
  QVERIFY(prompts.chooserKinds.empty());
  QCOMPARE(Edit(dialog, "inputPath")->text(), QString());
}

// The script's answer is changed between the clicks, so one prompts object plays two choices and
// one cancellation.
void OptionsDialogTest::browseFillsThePath() {
  RecordingPrompts prompts;
  app::CQuorlanDlg dialog(&prompts);
  dialog.show();
  Edit(dialog, "precision")->setText("9");
  prompts.chosenPath = "/parts/chosen.inc";
  Button(dialog, "browseInput")->click();
  prompts.chosenPath = "/parts/chosen.apt";
  Button(dialog, "browseOutput")->click();
  prompts.chosenPath = "";  // the chooser cancelled: the path stays
  Button(dialog, "browseOutput")->click();
  // The cancelled third choice is listed too, since the chooser was opened for it.
  QCOMPARE(prompts.chooserKinds,
           (std::vector<app::FileKind>{app::FileKind::Input, app::FileKind::Output, app::FileKind::Output}));
  QCOMPARE(Edit(dialog, "inputPath")->text(), QString("/parts/chosen.inc"));
  QCOMPARE(Edit(dialog, "outputPath")->text(), QString("/parts/chosen.apt"));
  // The precision typed before browsing must still be there after the paths were written into the
  // dialog.
  QCOMPARE(Edit(dialog, "precision")->text(), QString("9"));
  QVERIFY(prompts.refusals.isEmpty());
}

void OptionsDialogTest::aboutItemOpensTheAboutBox() {
  app::CQuorlanDlg dialog;
  dialog.show();
  QString title, text, version, okText;
  int opened = 0;
  // Reads the texts into locals while the box is open and then closes it with its own OK button,
  // since the click that opened it returns only after that.
  auto inspect = [&](app::CAboutDlg* about) {
    ++opened;
    title = about->windowTitle();
    text = about->findChild<QLabel*>("aboutText")->text();
    version = about->findChild<QLabel*>("aboutVersion")->text();
    QPushButton* ok = about->findChild<QPushButton*>("ok");
    okText = ok->text();
    ok->click();
  };
  {
    // A watcher acts only once, so each opening gets its own, and the block ends it before the
    // next one starts.
    ModalWatcher<app::CAboutDlg> watcher(inspect);
    Button(dialog, "about")->click();
  }
  QCOMPARE(opened, 1);
  QCOMPARE(title, QString("Über Quorlan"));
  QCOMPARE(text, QString("ORVANTE INC zu APT Dateikonvertierer"));
  QCOMPARE(version, QString("Version ") + kQuorlanVersion);
  QCOMPARE(okText, QString("OK"));
  // The window system's own bits in the low four bits of the command do not matter.
  {
    ModalWatcher<app::CAboutDlg> watcher(inspect);
    QVERIFY(dialog.OnSysCommand(app::CQuorlanDlg::kIdmAboutBox | 0x3));
  }
  // The second count proves that the command really opened the box and did not merely report
  // itself as handled.
  QCOMPARE(opened, 2);
  QVERIFY(!dialog.OnSysCommand(0xF060));  // close and the like stay with the window system
  QVERIFY(dialog.isVisible());
}

void OptionsDialogTest::helpTopicBesideTheProgram() {
  app::CQuorlanDlg dialog;
  // The spy counts requests for help, so the button and F1 can be checked without a help file.
  QSignalSpy help(&dialog, &app::CQuorlanDlg::helpRequested);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  Button(dialog, "help")->click();
  QTest::keyClick(&dialog, Qt::Key_F1);
  QCOMPARE(help.count(), 2);
  // The topic is looked up in the Help folder beside the running executable, not in the current
  // directory.
  const QString path = app::HelpTopicPath();
  QCOMPARE(QFileInfo(path).fileName(), QString("quorlanINC_To_APT.htm"));
  QCOMPARE(QFileInfo(path).absolutePath(), QDir(QCoreApplication::applicationDirPath()).filePath("Help"));
  // The test program has no Help folder beside it: nothing happens.
  QVERIFY(!QFileInfo::exists(path));
  QVERIFY(!app::ShowHelpTopic());
}

void OptionsDialogTest::rememberedValuesInQSettings() {
  testsupport::TempDir home;
  // Sends the user's settings to a temporary folder. It has to come before the store is created,
  // because setPath does not affect QSettings objects that already exist.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(home.path().string()));
  app::QtRememberedValues store;
  // A value never saved comes back as an empty optional, which keeps it distinct from a stored 0.
  QCOMPARE(store.Load("Precision"), std::optional<int>());
  context::ConversionSettings settings;
  settings.precision = 5;
  // 12 and 64 differ from the 10 and 120 that the dialog tests see without a usable remembered
  // value, so a load that did nothing could not pass.
  settings.vectorPrecision = 12;
  settings.columnWidth = 64;
  app::SaveRememberedValues(store, settings);
  context::ConversionSettings read;
  app::LoadRememberedValues(store, read);
  QCOMPARE(read.precision, 5);
  QCOMPARE(read.vectorPrecision, 12);
  QCOMPARE(read.columnWidth, 64);
  // Reading the file itself checks what the round trip through one store cannot: that the values
  // have reached the disk while the store is still alive, under the expected group.
  const std::string file = testsupport::ReadFile(home.path() / "TALMIRCO" / "Quorlan.conf");
  QVERIFY2(file.find("[Settings]") != std::string::npos, file.c_str());
  // QSettings writes the blank in a key as %20 in its INI-style files.
  QVERIFY2(file.find("Vector%20Precision=12") != std::string::npos, file.c_str());
}

}  // namespace quorlan

int main(int argc, char** argv) {
  quorlan::UseOffscreenPlatformByDefault();
  QApplication application(argc, argv);
  quorlan::OptionsDialogTest test;
  // qExec returns the number of failed tests, so the process ends with 0 only when none failed.
  return QTest::qExec(&test, argc, argv);
}

#include "OptionsDialogTest.moc"
