/*
 * Keeps single integers in the user's native settings store. Load and Save must name the same
 * organisation, application and group, or a saved value would not be found again.
 */
#include "app/QtRememberedValues.h"

#include <QSettings>
#include <QString>

namespace quorlan::app {

std::optional<int> QtRememberedValues::Load(const std::string& key) {
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "TALMIRCO", "Quorlan");
  settings.beginGroup("Settings");
  const QVariant value = settings.value(QString::fromStdString(key));
  if (!value.isValid()) return std::nullopt;
  bool ok = false;
  const int number = value.toInt(&ok);
  // A stored value that does not convert to an integer counts as missing.
  return ok ? std::optional<int>(number) : std::nullopt;
}

void QtRememberedValues::Save(const std::string& key, int value) {
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "TALMIRCO", "Quorlan");
  settings.beginGroup("Settings");
  settings.setValue(QString::fromStdString(key), value);
  settings.sync();
}

}  // namespace quorlan::app
