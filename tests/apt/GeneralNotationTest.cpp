/*
 * Drives apt::AppendGeneral over values and digit counts and checks the text, which follows
 * printf's %g with at least three exponent digits. Table cases append to existing text, so
 * overwriting it would fail.
 */
#include <gtest/gtest.h>

#include "apt/GeneralNotation.h"

namespace quorlan {

namespace {

struct GeneralCase {
  double value;
  // Zero counts as one digit, so 0.26 gives 0.3, and -1 counts as six, as 1/3 shows.
  int digits;
  const char* expected;
};

class GeneralNotation : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralNotation, PrintsSignificantDigitsWithThreeDigitExponent) {
  std::string text = "CTRLMX/";
  apt::AppendGeneral(text, GetParam().value, GetParam().digits);
  EXPECT_EQ(text, std::string("CTRLMX/") + GetParam().expected);
}

// The exponent form starts below 1e-4 or once the exponent reaches the digit count: 123456789012
// has exponent 11 against 6 digits, while 1234567890 has 9 against 10 and stays plain.
INSTANTIATE_TEST_SUITE_P(Values, GeneralNotation,
                         testing::Values(GeneralCase{0.00001, 10, "1e-005"}, GeneralCase{1.0, 10, "1"},
                                         GeneralCase{0.7071067811865476, 10, "0.7071067812"}, GeneralCase{0.0, 10, "0"},
                                         GeneralCase{-0.0, 10, "-0"}, GeneralCase{0.0001, 10, "0.0001"},
                                         GeneralCase{-2.5e-7, 3, "-2.5e-007"},
                                         GeneralCase{123456789012.0, 6, "1.23457e+011"},
                                         GeneralCase{1234567890.0, 10, "1234567890"}, GeneralCase{1e100, 10, "1e+100"},
                                         GeneralCase{1.5e-300, 4, "1.5e-300"}, GeneralCase{0.26, 0, "0.3"},
                                         GeneralCase{1.0 / 3.0, -1, "0.333333"},
                                         GeneralCase{0.1f, 10, "0.1000000015"}));

TEST(GeneralNotationLimits, HugeDigitCountsStayBounded) {
  std::string text;
  apt::AppendGeneral(text, 5e-324, 1000000);
  EXPECT_EQ(text.rfind("e-324"), text.size() - 5);
  // The exact expansion of 5e-324 has 751 significant digits, 757 characters with the point and
  // exponent.
  EXPECT_LT(text.size(), 800u);
}

}  // namespace

}  // namespace quorlan
