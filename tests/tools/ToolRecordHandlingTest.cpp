// How the dispatch loop handles the tool records beyond what the golden
// cases show: the units refresh at tool definitions, tool texts under
// -DEBUG, and extreme spindle speeds.

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace quorlan {

namespace {

using testsupport::ConvertFixture;
using testsupport::CrLf;
using testsupport::Opening;

TEST(ToolDefinitionUnits, RefreshFromTheNextToolChangeOnlyForAnotherTool) {
  // The first change is in millimetres; the second, in inches, lies ahead of
  // the move. A definition of another kind or library reads the units of the
  // next change ahead; one of the same tool does not.
  const std::string start =
      "header\nOperation 5\nToolDefinition kind=0 library=1 radius=0.5\n"
      "ToolChange tool=1 units=1\n";
  const std::string end = "FeedPoint 1 0 0\nToolChange tool=2 units=0\n";
  struct Case {
    std::string definition;
    std::string feed;
  };
  const Case cases[] = {
      {"ToolDefinition kind=0 library=1 radius=0.5", "FEDRAT/MMPM,2"},
      {"ToolDefinition kind=1 library=1 radius=0.5", "FEDRAT/IPM,2"},
      {"ToolDefinition kind=0 library=2 radius=0.5", "FEDRAT/IPM,2"},
      {"MillToolShort library=1 radius=0.5", "FEDRAT/MMPM,2"},
      {"LatheToolShort library=1 tip=0.5", "FEDRAT/IPM,2"},
  };
  for (const Case& c : cases) {
    const auto outcome = ConvertFixture(start + c.definition + "\n" + end, "-PRECISION 4");
    EXPECT_EQ(outcome.result, 0) << outcome.messages;
    EXPECT_NE(outcome.apt.find("\r\n" + c.feed + "\r\n"), std::string::npos) << c.definition << "\n" << outcome.apt;
  }
}

TEST(ToolTexts, AreWrittenAtTheChangeAndReportedAgainUnderDebug) {
  const auto outcome = ConvertFixture(
      "header\nOperation 5\nMillToolShort radius=0.5\n"
      "ToolChange tool=1 offset=1\nToolText \"HOLDER 40\"\n",
      "-DEBUG -PRECISION 4");
  EXPECT_EQ(outcome.apt,
            Opening() + CrLf({"CUTTER/1,0", "LOADTL/1,LENGTH,0,OSETNO,1", "HOLDER 40", "SPINDL/RPM,0,CLW", "COOLNT/OFF",
                              "SELECT/0", "$$ Unrecognized INC record #214, Size 10", "END", "FINI"}));
}

TEST(SpindleSpeed, PrintsTheMagnitudeOfTheMostNegativeSpeed) {
  const auto outcome = ConvertFixture("header\nSpindleSpeed -2147483648\nSpindleSpeed 0\n");
  EXPECT_EQ(outcome.apt, Opening() + CrLf({"SPINDL/RPM,2147483648,CCLW", "SPINDL/RPM,0,CLW", "END", "FINI"}));
}

TEST(SpindleSpeed, RemembersOnlyTheLow16BitsWhileRepeatsAreSuppressed) {
  // 70000 is remembered as 4464: a following 4464 counts as a repeat.
  const auto outcome = ConvertFixture(
      "header\nOperation 55\nSpindleSpeed 70000\nSpindleSpeed 4464\n"
      "SpindleSpeed 70000\n");
  EXPECT_EQ(outcome.apt, Opening() + CrLf({"SPINDL/RPM,70000,CLW", "SPINDL/RPM,70000,CLW", "END", "FINI"}));
}

}  // namespace

}  // namespace quorlan
