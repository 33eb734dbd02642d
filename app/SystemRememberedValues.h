#pragma once
// Remembered values without Qt: the registry on Windows,
// HKEY_CURRENT_USER\Software\TALMIRCO\Quorlan\Settings (the place QSettings
// would use); a Linux build without Qt remembers nothing.

#include "app/RememberedValues.h"

namespace quorlan::app {

class SystemRememberedValues : public IRememberedValues {
 public:
  std::optional<int> Load(const std::string& key) override;
  void Save(const std::string& key, int value) override;
};

}  // namespace quorlan::app
