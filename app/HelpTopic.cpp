/*
 * Finds the help page from the executable's folder, so a QCoreApplication must exist first, and
 * asks the desktop to open it only when it is a file.
 */
#include "app/HelpTopic.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace quorlan::app {

QString HelpTopicPath() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Help/quorlanINC_To_APT.htm"));
}

bool ShowHelpTopic() {
  const QString path = HelpTopicPath();
  if (!QFileInfo(path).isFile()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace quorlan::app
