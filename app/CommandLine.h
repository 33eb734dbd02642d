#pragma once
// The command line: switches (-W, /toolinfo, ...) and the value switches that
// take the next plain argument, all as app/SwitchTable.cpp lists them. An
// unknown switch, a value switch left without its value and a value that
// cannot be read change nothing; each is reported as a warning.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/StartupOptions.h"
#include "app/SwitchTable.h"
#include "context/ConversionSettings.h"

namespace quorlan::app {

class CQuorlanCommandLineInfo {
 public:
  /// Start-up switches (--help, -NOSAVE, ...) go to an options record of its own.
  explicit CQuorlanCommandLineInfo(context::ConversionSettings& settings);
  CQuorlanCommandLineInfo(context::ConversionSettings& settings, StartupOptions& startup);
  CQuorlanCommandLineInfo(const CQuorlanCommandLineInfo&) = delete;
  CQuorlanCommandLineInfo& operator=(const CQuorlanCommandLineInfo&) = delete;

  /// One argument; `isSwitch` when it began with '-' or '/', which is removed.
  void ParseParam(const std::string& text, bool isSwitch);
  /// '-' always starts a switch; '/' only before a known switch name (else it is a path).
  static bool IsSwitch(const std::string& argument);
  /// Every argument in order (argv without the program name), then a warning
  /// for each value switch still waiting for its value.
  void ParseCommandLine(const std::vector<std::string>& arguments);

  /// Plain arguments that no value switch took (kept, never used).
  const std::vector<std::string>& documentNames() const { return documentNames_; }
  /// One line per problem, "quorlan: Warnung: ...", in the order found.
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  // A value switch waiting for the next plain argument, and the switch that
  // came right after it instead (for the warning if no value ever comes).
  struct Pending {
    bool waiting = false;
    std::string followedBy;
  };
  void TakeValue(const SwitchRow& row, const std::string& text);
  void WarnAboutWaitingSwitches();

  context::ConversionSettings& settings_;
  StartupOptions ownStartup_;
  StartupOptions& startup_;
  std::vector<Pending> pending_;  // by row index in Switches()
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t lastValueSwitch_ = kNone;  // the previous argument, when it was a value switch
  std::optional<std::string> typed_;     // the argument as typed, prefix included, during ParseCommandLine
  std::vector<std::string> documentNames_;
  std::vector<std::string> warnings_;
};

}  // namespace quorlan::app
