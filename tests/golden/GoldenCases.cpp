/*
 * Finds the golden cases on disk and loads them for the parameterized tests. A case is known by
 * its folder path relative to the root: CaseNames lists these paths, LoadCase joins one to the
 * root again, and TestName makes it fit for gtest. Nothing is cached, so each call reads the disk.
 */
#include "tests/golden/GoldenCases.h"

#include <algorithm>
#include <cctype>

#include "tests/support/TestSupport.h"

namespace quorlan {

namespace fs = std::filesystem;

namespace golden {
namespace {

fs::path Root() { return testsupport::SourceDir() / "tests/golden/cases"; }

}  // namespace

std::vector<std::string> CaseNames() {
  std::vector<std::string> cases;
  if (!fs::exists(Root())) return cases;
  for (const auto& entry : fs::recursive_directory_iterator(Root()))
    if (entry.is_directory() && fs::exists(entry.path() / "input.incasm"))
      cases.push_back(fs::relative(entry.path(), Root()).generic_string());
  // Directory iteration has no fixed order; sorting keeps the test order stable.
  std::sort(cases.begin(), cases.end());
  return cases;
}

Case LoadCase(const std::string& name) {
  using testsupport::ReadFile;
  Case c;
  c.folder = Root() / name;
  c.input = ReadFile(c.folder / "input.incasm");
  if (fs::exists(c.folder / "args")) c.args = Trimmed(ReadFile(c.folder / "args"));
  c.expectedApt = ReadFile(c.folder / "expected.apt");
  if (fs::exists(c.folder / "expected.result")) c.expectedResult = std::stoi(ReadFile(c.folder / "expected.result"));
  if (fs::exists(c.folder / "expected.messages"))
    c.expectedMessages = Trimmed(ReadFile(c.folder / "expected.messages"));
  return c;
}

std::string TestName(const std::string& caseName) {
  std::string name = caseName;
  // For example, "mill/tool-1" becomes "mill_tool_1". The cast matters because isalnum is
  // undefined for negative char values.
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace golden

}  // namespace quorlan
