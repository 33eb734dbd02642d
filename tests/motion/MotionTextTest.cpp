/*
 * Appends numbers and commas to a StatementText, writes it to the fixture's output and compares
 * the line with text built from quorlan::FormatTrimmed. One test puts a single number in each
 * statement, over many precisions; the other gathers 120 numbers in one statement. WriteTo ends
 * the line with CR LF in both.
 */
#include <gtest/gtest.h>

#include <limits>

#include "apt/NumberFormat.h"
#include "tests/motion/MotionFixture.h"
#include "writers/motion/MotionText.h"

namespace {

// The in-place digits of move statements must be the shared number format's,
// on both sides of the in-place limit and for values that are not finite.
TEST(StatementText, NumbersMatchTheSharedFormat) {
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
  for (int precision : {0, 1, 3, 4, 6, 10, 17, 40, 41, 60, 400}) {
    for (double value : values) {
      motiontest::WriterFixture f(100000);
      motiontext::StatementText s;
      s << "N/";
      s.Number(value, precision);
      s.Comma();
      s.WriteTo(f.out);
      EXPECT_EQ(f.Output(), "N/" + quorlan::FormatTrimmed(value, precision) + ",\r\n") << value << " at " << precision;
    }
  }
}

TEST(StatementText, StatementsLongerThanTheBufferStayWhole) {
  motiontest::WriterFixture f(100000);
  motiontext::StatementText s;
  std::string expected;
  for (int i = 0; i < 120; ++i) {
    // Very large and very small values alternate, so long runs of digits come from both sides of
    // the decimal point.
    const double value = i % 2 == 0 ? 3.4e38f : -1e-30f;
    const int precision = i % 2 == 0 ? 40 : 400;
    s.Number(value, precision);
    s.Comma();
    expected += quorlan::FormatTrimmed(value, precision) + ",";
  }
  // Guards the test itself: if the expected text shrank to 8192 characters or fewer, it would stop
  // here instead of passing without a long statement.
  ASSERT_GT(expected.size(), 8192u);
  s.WriteTo(f.out);
  EXPECT_EQ(f.Output(), expected + "\r\n");
}

}  // namespace
