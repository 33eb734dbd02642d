// Every golden case converted in-process from a real file, through the
// reader's usual windows and through windows just large enough for the
// longest record, where nearly every record lies across a window's edge.

#include <gtest/gtest.h>

#include "tests/golden/GoldenCases.h"
#include "tests/support/TestSupport.h"

namespace quorlan {

using namespace testsupport;

namespace {

void ExpectGoldenOutput(const golden::Case& c, const ConversionOutcome& outcome) {
  EXPECT_EQ(outcome.result, c.expectedResult) << outcome.messages;
  EXPECT_EQ(golden::Trimmed(outcome.messages), c.expectedMessages.value_or(""));
  EXPECT_EQ(outcome.apt, c.expectedApt);
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, ConvertsToExpectedApt) {
  const golden::Case c = golden::LoadCase(GetParam());
  ExpectGoldenOutput(c, ConvertFixture(c.input, c.args));
}

TEST_P(Golden, ConvertsToExpectedAptThroughTheSmallestWindows) {
  const golden::Case c = golden::LoadCase(GetParam());
  ExpectGoldenOutput(c, ConvertFixture(c.input, c.args, kSmallestWindows));
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) { return golden::TestName(info.param); }

INSTANTIATE_TEST_SUITE_P(Cases, Golden, testing::ValuesIn(golden::CaseNames()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Golden);

}  // namespace

}  // namespace quorlan
