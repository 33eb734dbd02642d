// The program started as a process, for what the dialog and the terminal add
// to it: -D without a display, the batch progress line and overwrite question
// without a terminal.

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

// Carries what a finished run leaves behind for the checks: the exit status and the standard error
// text.
struct Outcome {
  int status = -1;
  QString errors;
};

// Gives a test its own folder with an input file, runs the program against it and reads back the
// output and the remembered values.
class Sandbox {
 public:
  Sandbox() { testsupport::WriteFile(dir.path() / "part.inc", incasm::Assemble("header\n")); }

  QString Path(const char* name) const { return QString::fromStdString((dir.path() / name).string()); }
  std::string Read(const char* name) const { return testsupport::ReadFile(dir.path() / name); }
  bool Exists(const char* name) const { return std::filesystem::exists(dir.path() / name); }
  std::string Remembered() const {
    // This must match the configuration folder that Run hands to the program; otherwise an empty
    // result would prove nothing.
    const auto conf = dir.path() / "config" / "TALMIRCO" / "Quorlan.conf";
    return std::filesystem::exists(conf) ? testsupport::ReadFile(conf) : std::string();
  }

  // Standard input and error are pipes, never terminals; no display at all.
  Outcome Run(const QStringList& arguments) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM has to go as well, because main() sets it for this test process and the
    // program would inherit it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    environment.insert("XDG_CONFIG_HOME", Path("config"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QUORLAN_PROGRAM, arguments);
    // Closing the channel gives the program end of file on standard input, so a read cannot wait
    // for an answer that never comes.
    process.closeWriteChannel();
    // Waits at most 30 seconds for the program to finish.
    if (!process.waitForFinished(30000)) process.kill();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
  }

  testsupport::TempDir dir;
};

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogAskedForWithoutDisplayGivesTheUsageText();
  void batchWithoutTerminalDrawsNoProgressLine();
  void overwriteWithoutTerminalCountsAsNo();
};

// Starts without a path are covered with the command-line tests; -D asks for
// the dialog even with both paths.
void ProgramTest::dialogAskedForWithoutDisplayGivesTheUsageText() {
  Sandbox box;
  const Outcome outcome = box.Run({"-I", box.Path("part.inc"), "-O", box.Path("part.apt"), "-D"});
  QCOMPARE(outcome.status, 2);
  // The first line must match in full; of the usage text that follows, only the beginning is
  // checked, so its switch list may change freely.
  QCOMPARE(outcome.errors.section('\n', 0, 0),
           QString("quorlan: Fehler: -D verlangt den Optionsdialog, aber er lässt sich nicht öffnen: keine Anzeige "
                   "(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)."));
  QVERIFY2(outcome.errors.section('\n', 1).startsWith("Aufruf: quorlan -I"), qPrintable(outcome.errors));
  // The refused start leaves no output file and remembers nothing.
  QVERIFY(!box.Exists("part.apt"));
  QCOMPARE(box.Remembered(), std::string());
}

void ProgramTest::batchWithoutTerminalDrawsNoProgressLine() {
  Sandbox box;
  // Both paths without -D start the conversion directly, with no dialog.
  const Outcome outcome = box.Run({"-I", box.Path("part.inc"), "-O", box.Path("part.apt"), "-PRECISION", "3"});
  QCOMPARE(outcome.status, 0);
  // Standard error is a pipe here, so even the progress line must be absent.
  QCOMPARE(outcome.errors, QString());
  QVERIFY(box.Read("part.apt").ends_with("END\r\nFINI\r\n"));
  // A batch run remembers its values just as the dialog does after OK.
  QVERIFY(box.Remembered().find("Precision=3") != std::string::npos);
}

// The question is still printed, but without a terminal it counts as declined. The exit status is
// 0 all the same, so a caller can tell that nothing was converted only from the text.
void ProgramTest::overwriteWithoutTerminalCountsAsNo() {
  Sandbox box;
  testsupport::WriteFile(box.dir.path() / "part.apt", std::string("keep me"));
  const Outcome outcome = box.Run({"-I", box.Path("part.inc"), "-O", box.Path("part.apt"), "-C"});
  QCOMPARE(outcome.status, 0);
  QVERIFY2(outcome.errors.startsWith("Apt Datei existiert schon.\nOK zum Überschreiben? (j/n) "),
           qPrintable(outcome.errors));
  QVERIFY(outcome.errors.contains("kein Terminal"));
  QVERIFY(
      outcome.errors.endsWith("quorlan: nichts konvertiert, \"" + box.Path("part.apt") + "\" bleibt unverändert.\n"));
  // The old content proves that the file was not opened for writing before the question was
  // settled.
  QCOMPARE(box.Read("part.apt"), std::string("keep me"));
  QCOMPARE(box.Remembered(), std::string());
}

}  // namespace quorlan

int main(int argc, char** argv) {
  quorlan::UseOffscreenPlatformByDefault();
  // No widgets are created in this process, so the core application is enough.
  QCoreApplication application(argc, argv);
  quorlan::ProgramTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ProgramTest.moc"
