// Texts that wait for later, or that the writer cuts short, are bounded in
// memory whatever the file holds, and the output is as if all were kept.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestSupport.h"
#include "writers/auxiliary/PrintText.h"

namespace quorlan {

namespace {

using testsupport::ConvertFixture;

// The writer keeps 512 lines; a run of followers far beyond that is read to
// its end, and the record after it is converted as usual.
TEST(HeldTextBounds, APrintTextRunBeyondTheKeptLinesIsReadToItsEnd) {
  std::string fixture = "header\n";
  std::string joined;
  for (int i = 0; i < 3000; ++i) {
    const std::string text = i % 3 == 0 ? "L" + std::to_string(i) + "\\nX" : "L" + std::to_string(i);
    fixture += "PrintText \"" + text + "\"\n";
    joined += (i == 0 ? "" : "\n") + (i % 3 == 0 ? "L" + std::to_string(i) + "\nX" : "L" + std::to_string(i));
  }
  fixture += "RawText \"AFTER\"\n";
  const auto outcome = ConvertFixture(fixture);
  ASSERT_EQ(outcome.result, 0) << outcome.messages;

  std::string expected = "DISPLY/ON\r\n";
  for (const std::string& line : writers::PrintTextLines(joined)) expected += line + "\r\n";
  expected += "DISPLY/OFF\r\nAFTER\r\n";
  EXPECT_NE(outcome.apt.find(expected), std::string::npos);
}

// Deferred texts wait for the next tool change: more of them than the
// memory bound keeps come out whole and in order.
TEST(HeldTextBounds, DeferredTextsBeyondTheMemoryBoundComeOutInOrder) {
  std::string fixture = "header\nOperation 5\nToolDefinition kind=0 library=17 radius=0.25\n";
  const std::string line(200, 'D');
  constexpr int kTexts = 30000;  // about 6 MB
  for (int i = 0; i < kTexts; ++i) fixture += "DeferredText \"" + std::to_string(i) + line + "\"\n";
  fixture += "ToolChange\n";
  const auto outcome = ConvertFixture(fixture);
  ASSERT_EQ(outcome.result, 0) << outcome.messages;
  std::size_t at = 0;
  for (int i = 0; i < kTexts; ++i) {
    at = outcome.apt.find(std::to_string(i) + line.substr(0, 10), at);
    ASSERT_NE(at, std::string::npos) << "text " << i;
  }
}

}  // namespace

}  // namespace quorlan
