#pragma once
// Remembered values held in memory, counting the writes, for tests of the
// start-up sequence and the dialog.

#include <map>
#include <optional>
#include <string>

#include "app/RememberedValues.h"

namespace quorlan {

namespace testsupport {

class MemoryStore : public app::IRememberedValues {
 public:
  std::optional<int> Load(const std::string& key) override {
    const auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional<int>(it->second);
  }
  void Save(const std::string& key, int value) override {
    values[key] = value;
    ++writes;
  }
  std::map<std::string, int> values;
  int writes = 0;
};

}  // namespace testsupport

}  // namespace quorlan
