#pragma once
// The command line: switches (-W, /toolinfo, ...) and the value switches that
// take the next plain argument. Unknown switches and unreadable numbers are
// ignored; the affected field keeps its value.

#include <string>
#include <vector>

#include "context/ConversionSettings.h"

class CQuorlanCommandLineInfo {
 public:
  explicit CQuorlanCommandLineInfo(ConversionSettings& settings) : settings_(settings) {}

  /// One argument; `isSwitch` when it began with '-' or '/', which is removed.
  void ParseParam(const std::string& text, bool isSwitch);
  /// '-' always starts a switch; '/' only before a known switch name (else it is a path).
  static bool IsSwitch(const std::string& argument);
  /// Every argument in order (argv without the program name).
  void ParseCommandLine(const std::vector<std::string>& arguments);

  /// Plain arguments that no value switch took (kept, never used).
  const std::vector<std::string>& documentNames() const { return documentNames_; }

 private:
  enum Pending { kFeedAngle, kRapidAngle, kPrecision, kVectorPrecision, kInput, kOutput, kWidth, kPendingCount };
  ConversionSettings& settings_;
  bool pending_[kPendingCount] = {};
  std::vector<std::string> documentNames_;
};
