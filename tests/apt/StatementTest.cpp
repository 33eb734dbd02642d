/*
 * Checks the text apt::Statement composes, taking apt::FormatTrimmed as the reference for reals.
 * Precision is state of the statement and can change between insertions; insertions and Triple
 * chain, and view() shows the text gathered until clear() empties it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "apt/NumberFormat.h"
#include "apt/Statement.h"

namespace quorlan {

namespace {

// The in-place digits of the composer must be the shared number format's, on
// both sides of the in-place limit and for values that are not finite.
TEST(Statement, NumbersMatchTheSharedFormat) {
  const double values[] = {0.1f,
                           -0.00001,
                           1234.56789,
                           0.0005,
                           0.0,
                           -0.0,
                           12.0,
                           3.4e38f,
                           -1e-30f,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::quiet_NaN()};
  for (int precision : {-5, 0, 1, 3, 4, 6, 10, 17, 40, 41, 60, 400}) {
    for (double value : values) {
      apt::Statement s(precision);
      // The text on both sides shows that a number starts where the last insertion ended and
      // leaves the end right for the next.
      s << "N/" << apt::TrimmedDouble{value} << ',';
      EXPECT_EQ(s.view(), "N/" + apt::FormatTrimmed(value, precision) + ",") << value << " at " << precision;
    }
  }
}

TEST(Statement, StatementsLongerThanTheBufferStayWhole) {
  apt::Statement s(40);
  std::string expected;
  for (int i = 0; i < 120; ++i) {
    const double value = i % 2 == 0 ? 3.4e38f : -1e-30f;
    const int precision = i % 2 == 0 ? 40 : 400;
    s.precision(precision) << apt::TrimmedDouble{value} << ',';
    expected += apt::FormatTrimmed(value, precision) + ",";
  }
  // Guards the test itself: if the values printed shorter, the comparison below would no longer
  // cover a long statement.
  ASSERT_GT(expected.size(), 8192u);
  EXPECT_EQ(s.view(), expected);
  // After a long text, clear() must leave nothing of it in front of the next one.
  s.clear();
  s << "GOTO/";
  EXPECT_EQ(s.view(), "GOTO/");
}

TEST(Statement, TripleAndIntegers) {
  apt::Statement s(4);
  s << "GOTO/";
  // Triple writes its three numbers with commas between but none after, and the sign of -0
  // survives.
  s.Triple({1.23456f, -0.0f, 2}) << ',' << std::int16_t{-1} << ',' << std::uint32_t{4294967295u};
  EXPECT_EQ(s.view(), "GOTO/1.2346,-0,2,-1,4294967295");
}

}  // namespace

}  // namespace quorlan
