// Reals to int32 as the machine's conversion answers them, NaN and values
// outside the int32 range included.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "context/NumberConversions.h"

namespace quorlan {

namespace {

// Halves go toward positive infinity, so -2.5 gives -2, not -3. 2147483646.5 still rounds to the
// largest int32, while 2147483647.5 would round to 2147483648 and so gets INT_MIN.
TEST(RoundedToInt32, RoundsHalfUpAndAnswersIntMinOutsideTheRange) {
  struct Case {
    double value;
    std::int32_t rounded;
  };
  const Case cases[] = {{2.5, 3},
                        {-2.5, -2},
                        {2.49, 2},
                        {3e9, INT_MIN},
                        {-3e9, INT_MIN},
                        {NAN, INT_MIN},
                        {-0.5, 0},
                        {2147483646.5, 2147483647},
                        {2147483647.5, INT_MIN}};
  for (const Case& c : cases) EXPECT_EQ(context::RoundedToInt32(c.value), c.rounded) << c.value;
}

TEST(TruncatedToInt32, TruncatesTowardZero) {
  EXPECT_EQ(context::TruncatedToInt32(2.9), 2);
  EXPECT_EQ(context::TruncatedToInt32(-2.9), -2);
  // The fraction goes before the range counts: this is -2147483648 as a real result, while
  // 2147483648.0 below lies one past INT_MAX and gets the same number as the out-of-range answer.
  EXPECT_EQ(context::TruncatedToInt32(-2147483648.9), INT_MIN);
  EXPECT_EQ(context::TruncatedToInt32(2147483648.0), INT_MIN);
  EXPECT_EQ(context::TruncatedToInt32(INFINITY), INT_MIN);
}

}  // namespace

}  // namespace quorlan
