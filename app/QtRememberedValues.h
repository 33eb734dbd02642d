#pragma once
// Remembered values in QSettings: organisation "TALMIRCO", application
// "Quorlan", group "Settings" (the registry on Windows,
// $XDG_CONFIG_HOME/TALMIRCO/Quorlan.conf on Linux).

#include "app/RememberedValues.h"

namespace quorlan::app {

class QtRememberedValues : public IRememberedValues {
 public:
  std::optional<int> Load(const std::string& key) override;
  void Save(const std::string& key, int value) override;
};

}  // namespace quorlan::app
