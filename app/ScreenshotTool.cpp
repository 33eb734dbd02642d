// quorlan_screenshot <folder>: pictures of the options dialog, the progress
// window and the About box as the program shows them, for the documentation.

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "app/AppIcon.h"
#include "app/CAboutDlg.h"
#include "app/CProgressDlg.h"
#include "app/CQuorlanDlg.h"
#include "app/UiTexts.h"

namespace quorlan::app {
namespace {

// Xvfb runs without a window manager, so a grab has no title bar; a plain
// strip with the window's own title and icon stands in for it.
QPixmap WithTitleStrip(const QWidget& window, const QPixmap& content) {
  const int strip = 26;
  QPixmap framed(content.width() + 2, content.height() + strip + 1);
  framed.fill(QColor(0x2f, 0x63, 0xa8));
  QPainter painter(&framed);
  painter.drawPixmap(1, strip, content);
  painter.drawPixmap(6, (strip - 16) / 2, window.windowIcon().pixmap(16, 16));
  QFont font = window.font();
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(28, 0, framed.width() - 32, strip), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
  return framed;
}

bool Save(QWidget& window, const QDir& folder, const char* name) {
  window.show();
  // Let the window system map and paint the window before it is grabbed.
  for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
  const QString path = folder.filePath(QString::fromLatin1(name));
  const bool saved = WithTitleStrip(window, window.grab()).save(path, "PNG");
  std::printf("%s %s\n", saved ? uitext::kScreenshotWritten : uitext::kScreenshotNotWritten, qPrintable(path));
  return saved;
}

context::ConversionSettings SampleFields() {
  context::ConversionSettings fields = DialogDefaults();
  fields.inputPath = "/home/anna/teile/flansch.INC";
  fields.outputPath = "/home/anna/teile/flansch.APT";
  fields.precision = 4;
  fields.vectorPrecision = 7;
  fields.columnWidth = 72;
  fields.toolAxisVectors = true;
  fields.toolInfo = true;
  fields.warnOverwrite = true;
  return fields;
}

int RunProgram(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setWindowIcon(AppIcon());
  if (argc < 2) {
    std::fputs(uitext::kScreenshotUsage, stderr);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  bool ok = true;

  CQuorlanDlg dialog;
  dialog.SetFields(SampleFields());
  ok &= Save(dialog, folder, "options-dialog.png");
  dialog.hide();

  CProgressDlg progress;
  progress.SetRange(0, 1000);
  progress.Create();
  progress.SetPosition(370);
  ok &= Save(progress, folder, "progress-window.png");
  progress.hide();

  CAboutDlg about;
  ok &= Save(about, folder, "about-box.png");
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace quorlan::app

int main(int argc, char** argv) { return quorlan::app::RunProgram(argc, argv); }
