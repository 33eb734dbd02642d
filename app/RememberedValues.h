#pragma once
// The three values remembered between runs: "Precision", "Vector Precision"
// and "Width" in the section "Settings" of the user's profile.

#include <optional>
#include <string>

#include "context/ConversionSettings.h"

namespace quorlan::app {

class IRememberedValues {
 public:
  virtual ~IRememberedValues() = default;
  virtual std::optional<int> Load(const std::string& key) = 0;
  virtual void Save(const std::string& key, int value) = 0;
};

/// Before the command line: a missing value keeps the current one; a width
/// below 32 (taken as unsigned, so negative ones too) becomes 120.
void LoadRememberedValues(IRememberedValues& store, context::ConversionSettings& settings);
/// After every conversion attempt.
void SaveRememberedValues(IRememberedValues& store, const context::ConversionSettings& settings);

}  // namespace quorlan::app
