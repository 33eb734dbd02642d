// Golden cases: each folder below tests/golden/cases/<family>/ holds a fixture
// (input.incasm), the switches (args, optional), and the APT output derived by
// hand (expected.apt, CR LF line ends). Optional: expected.result (0 or -1)
// and expected.messages (every message shown, one per line).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using namespace testsupport;

namespace {

std::vector<std::string> CaseFolders() {
  std::vector<std::string> cases;
  const fs::path root = SourceDir() / "tests/golden/cases";
  if (!fs::exists(root)) return cases;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_directory() && fs::exists(entry.path() / "input.incasm"))
      cases.push_back(fs::relative(entry.path(), root).generic_string());
  std::sort(cases.begin(), cases.end());
  return cases;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, ConvertsToExpectedApt) {
  const fs::path folder = SourceDir() / "tests/golden/cases" / GetParam();
  const std::string args = fs::exists(folder / "args") ? Trimmed(ReadFile(folder / "args")) : "";
  const ConversionOutcome outcome = ConvertFixture(ReadFile(folder / "input.incasm"), args);
  const int expectedResult =
      fs::exists(folder / "expected.result") ? std::stoi(ReadFile(folder / "expected.result")) : 0;
  EXPECT_EQ(outcome.result, expectedResult) << outcome.messages;
  if (fs::exists(folder / "expected.messages"))
    EXPECT_EQ(Trimmed(outcome.messages), Trimmed(ReadFile(folder / "expected.messages")));
  else
    EXPECT_EQ(outcome.messages, "");
  EXPECT_EQ(outcome.apt, ReadFile(folder / "expected.apt"));
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, testing::ValuesIn(CaseFolders()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Golden);

}  // namespace
