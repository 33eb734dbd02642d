#pragma once
// The golden cases: each folder below tests/golden/cases/<family>/ holds a
// fixture (input.incasm), the switches (args, optional), and the APT output
// derived by hand (expected.apt, CR LF line ends). Optional: expected.result
// (0 or -1) and expected.messages (every message shown, one per line).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorlan {

namespace golden {

struct Case {
  std::filesystem::path folder;
  std::string input;  ///< the fixture text
  std::string args;
  std::string expectedApt;
  int expectedResult = 0;
  std::optional<std::string> expectedMessages;
};

/// The case folders relative to tests/golden/cases, sorted.
std::vector<std::string> CaseNames();
Case LoadCase(const std::string& name);

/// A test name made of a case name.
std::string TestName(const std::string& caseName);

/// Without trailing line ends and blanks.
std::string Trimmed(std::string text);

}  // namespace golden

}  // namespace quorlan
