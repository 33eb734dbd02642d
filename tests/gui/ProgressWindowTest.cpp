// The progress window: its percentages, when it redraws and handles events,
// its owner, and its life during a real conversion.

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "app/CProgressDlg.h"
#include "app/QtConversionObserver.h"
#include "driver/RunConversion.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

// In bytes this is 52,428,800, so one percent of such a file is 524,288 bytes.
constexpr qint64 kFiftyMiB = 50LL * 1024 * 1024;

// Qt lists hidden top-level widgets too, so an empty result means that the progress windows are
// destroyed and not just hidden.
QList<app::CProgressDlg*> OpenProgressWindows() {
  QList<app::CProgressDlg*> open;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<app::CProgressDlg*>(w)) open << p;
  return open;
}

// Remembers what the progress window showed before each record.
class WatchingObserver : public app::QtConversionObserver {
 public:
  // The base class runs first because it moves the window to the new position; reading the text
  // before that call would record the percentage of the previous record. The visible flag is
  // and-ed together, so a single record at which the window is hidden leaves it false for the rest
  // of the run.
  void ProgressPosition(std::uint64_t position) override {
    app::QtConversionObserver::ProgressPosition(position);
    texts << progress()->percentText();
    visible = visible && progress()->isVisible();
  }
  // The base version is not called, so a failing run puts its message in the list and does not
  // wait for somebody to close a box.
  void ShowMessage(const std::string& text) override { messages << QString::fromStdString(text); }
  QStringList texts;
  QStringList messages;
  bool visible = true;
};

}  // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Since Q_OBJECT stands in a .cpp file, the .moc file has to be included at
// the bottom.
class ProgressWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsEmptyWithItsCaption();
  void percentOfThePosition_data();
  void percentOfThePosition();
  void unchangedWithinOnePercent();
  void fiftyMegabytesRedrawAtMost101Times();
  void ownerIsDisabledWhileTheWindowLives();
  void conversionShowsAndClosesTheWindow();
  void aFailureBoxShowsWhereOnItsSecondLine();
};

void ProgressWindowTest::startsEmptyWithItsCaption() {
  app::CProgressDlg progress;
  QVERIFY(progress.Create());
  QVERIFY(progress.isVisible());
  QVERIFY(!progress.isModal());
  QCOMPARE(progress.windowTitle(), QString("ORVANTE INC zu APT Dateiformat Konvertierung..."));
  // The starting caption has a leading space and a space before the sign, unlike the texts after
  // SetPosition, such as "9%". Both spellings are compared exactly.
  QCOMPARE(progress.percentText(), QString(" 0 %"));
  QCOMPARE(progress.barValue(), 0);
  QProgressBar* bar = progress.findChild<QProgressBar*>();
  QCOMPARE(bar->minimum(), 0);
  QCOMPARE(bar->maximum(), 100);
  QTest::keyClick(&progress, Qt::Key_Escape);  // no cancelling a conversion
  QVERIFY(progress.isVisible());
}

// Percentages are cut off, not rounded. 379 of 1000 is 37.9 and shows 37%, and one byte short of
// 50 MiB still shows 99%, so 100% appears at the very end and no earlier. 96 is the 94 header
// bytes plus the two bytes that start a record.
void ProgressWindowTest::percentOfThePosition_data() {
  QTest::addColumn<qint64>("length");
  QTest::addColumn<qint64>("position");
  QTest::addColumn<QString>("text");
  QTest::newRow("first record of 1000 bytes") << qint64(1000) << qint64(96) << "9%";
  QTest::newRow("end of 1000 bytes") << qint64(1000) << qint64(1000) << "100%";
  QTest::newRow("37 percent") << qint64(1000) << qint64(379) << "37%";
  QTest::newRow("50 MB, half") << kFiftyMiB << kFiftyMiB / 2 << "50%";
  QTest::newRow("50 MB, one byte short") << kFiftyMiB << kFiftyMiB - 1 << "99%";
  // Length and position both exceed 32 bits here, and the expected 66% is 4/6 cut off. A 32-bit
  // step anywhere in the calculation would give another figure.
  QTest::newRow("6 GB") << 6LL * 1024 * 1024 * 1024 << 4LL * 1024 * 1024 * 1024 << "66%";
}

void ProgressWindowTest::percentOfThePosition() {
  QFETCH(qint64, length);
  QFETCH(qint64, position);
  QFETCH(QString, text);
  app::CProgressDlg progress;
  progress.Create();
  progress.SetRange(0, length);
  progress.SetPosition(position);
  QCOMPARE(progress.percentText(), text);
  // Dropping the percent sign leaves the number, so bar and text are held to the same value.
  QCOMPARE(progress.barValue(), text.chopped(1).toInt());
}

// With a length of 1000, positions 96 and 99 both come to 9%, and the second call must leave the
// redraw count at 1. Position 100 is the first that comes to 10% and brings the second redraw.
void ProgressWindowTest::unchangedWithinOnePercent() {
  app::CProgressDlg progress;
  progress.Create();
  progress.SetRange(0, 1000);
  progress.SetPosition(96);
  QCOMPARE(progress.redrawCount(), 1);
  progress.SetPosition(99);
  QCOMPARE(progress.redrawCount(), 1);
  QCOMPARE(progress.percentText(), QString("9%"));
  QCOMPARE(progress.barValue(), 9);
  progress.SetPosition(100);
  QCOMPARE(progress.redrawCount(), 2);
  QCOMPARE(progress.percentText(), QString("10%"));
}

// Steps of 12 bytes are far smaller than one percent, so the run passes through every value from 0
// to 100. That is 101 different values, and the expected count of 101 includes the redraw for the
// first 0%.
void ProgressWindowTest::fiftyMegabytesRedrawAtMost101Times() {
  app::CProgressDlg progress;
  progress.Create();
  progress.SetRange(0, kFiftyMiB);
  qint64 records = 0;
  int wrong = 0;
  for (qint64 position = 94 + 12; position <= kFiftyMiB; position += 12, ++records) {
    progress.SetPosition(position);
    // With steps of 12, the remainder is below 12 just once in each MiB, so the bar is compared at
    // about 49 places and not at all of the more than four million positions.
    if (position % (1 << 20) < 12 && progress.barValue() != position * 100 / kFiftyMiB) ++wrong;
  }
  // The loop starts at 106 and its last position is 52,428,790, ten bytes before the end. Without
  // this call the window would stay at 99%.
  progress.SetPosition(kFiftyMiB);
  QCOMPARE(wrong, 0);
  QCOMPARE(progress.percentText(), QString("100%"));
  QCOMPARE(progress.redrawCount(), 101);
  // Events are handled with each new percent and at a bounded rate, never per record.
  QVERIFY2(progress.eventPassCount() < records / 1000, qPrintable(QString::number(progress.eventPassCount())));
}

// Create disables the owner and the end of the window's life enables it again. The inner braces
// matter: the owner can be checked for its restored state only after the window has been
// destroyed.
void ProgressWindowTest::ownerIsDisabledWhileTheWindowLives() {
  QWidget owner;
  owner.show();
  {
    app::CProgressDlg progress;
    QVERIFY(progress.Create(&owner));
    QVERIFY(!owner.isEnabled());
  }
  QVERIFY(owner.isEnabled());
  // An owner that was disabled beforehand must stay so, which means the window has to remember
  // whether it did the disabling itself.
  QWidget disabled;
  disabled.setEnabled(false);
  {
    app::CProgressDlg progress;
    progress.Create(&disabled);
  }
  QVERIFY(!disabled.isEnabled());  // it was not the window that disabled it
}

// Each FeedPoint takes 14 bytes, two for type and length and 12 for three floats, so the file has
// 94 + 200 * 14 = 2894 bytes. The first reported position is 108, the end of the first record, and
// 10800 / 2894 gives 3%.
void ProgressWindowTest::conversionShowsAndClosesTheWindow() {
  testsupport::TempDir dir;
  context::ConversionSettings settings;
  settings.columnWidth = 120;
  settings.inputPath = (dir / "part.inc").string();
  settings.outputPath = (dir / "part.apt").string();
  std::string source = "header\n";
  for (int i = 0; i < 200; ++i) source += "record FeedPoint f32:1 f32:2 f32:3\n";
  const std::vector<std::uint8_t> bytes = incasm::Assemble(source);
  testsupport::WriteFile(settings.inputPath, bytes);

  WatchingObserver observer;
  QCOMPARE(driver::RunConversion(settings, observer), 0);
  QVERIFY(observer.visible);
  QCOMPARE(observer.texts.size(), 200);
  QCOMPARE(observer.texts.last(), QString("100%"));
  QCOMPARE(observer.texts.first(), QString("%1%").arg((94 + 14) * 100 / qint64(bytes.size())));
  QVERIFY(observer.messages.isEmpty());
  // The observer still exists at this point, so the window must have been closed by the run itself
  // and not by the observer's destructor.
  QVERIFY(OpenProgressWindows().isEmpty());

  // A failing run closes the window as well.
  testsupport::WriteFile(settings.inputPath, std::string("not an INC file"));
  // The lists in an observer keep growing, so the second run gets a fresh one and its single
  // message can be counted.
  WatchingObserver failing;
  QCOMPARE(driver::RunConversion(settings, failing), -1);
  QCOMPARE(failing.messages.size(), 1);
  QVERIFY(OpenProgressWindows().isEmpty());
}

void ProgressWindowTest::aFailureBoxShowsWhereOnItsSecondLine() {
  testsupport::TempDir dir;
  context::ConversionSettings settings;
  settings.columnWidth = 120;
  settings.inputPath = (dir / "cut.inc").string();
  settings.outputPath = (dir / "cut.apt").string();
  // The second FeedPoint, at byte 94 + 14 = 108, keeps 7 of its 12 payload bytes.
  std::vector<std::uint8_t> bytes = incasm::Assemble("header\nFeedPoint 1 2 3\nFeedPoint 4 5 6");
  bytes.resize(bytes.size() - 5);
  testsupport::WriteFile(settings.inputPath, bytes);
  QString shown;
  // The watcher has to exist before the conversion starts, because the message box blocks inside
  // RunConversion until it is accepted. Its text is copied first, while the box is still there.
  ModalWatcher<QMessageBox> watcher([&](QMessageBox* box) {
    shown = box->text();
    box->accept();
  });
  app::QtConversionObserver observer;  // the real message box
  QCOMPARE(driver::RunConversion(settings, observer), -1);
  QCOMPARE(shown, QString("Invalid INC record encountered\n"
                          "Ort: Byte 108, Eintrag 2, Typ 1 (FeedPoint), abgeschnitten: 7 von 12 Bytes vorhanden"));
}

}  // namespace quorlan

int main(int argc, char** argv) {
  // Qt chooses its platform plugin while QApplication is being constructed, so a default set after
  // the next line would come too late.
  quorlan::UseOffscreenPlatformByDefault();
  QApplication application(argc, argv);
  quorlan::ProgressWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ProgressWindowTest.moc"
