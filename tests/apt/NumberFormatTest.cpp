// The trimmed fixed format against the C library's own "%.<n>f" in the
// classic locale, then the trimming rule, over special and random values.
// Infinities and NaNs are compared with glibc's spelling, which the APT text
// keeps on every system (see apt/NonFinite.h).

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "apt/GeneralNotation.h"
#include "apt/NumberFormat.h"
#include "apt/Statement.h"

namespace quorlan {

namespace {

using apt::AppendFixed;
using apt::FormatTrimmed;

std::string Printf(double value, int precision) {
  // snprintf cuts longer text without an error here, so the buffer must exceed the longest
  // request. That is 1100 decimals of a small value, about 1103 characters; DBL_MAX needs 309
  // digits before the point.
  char buffer[2048];
  std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
  return buffer;
}

/// printf's text for a finite value; glibc's "inf", "-inf", "nan" and "-nan"
/// (the sign bit decides) otherwise. The runtimes of Windows write a NaN
/// with its sign bit set as "nan", so their printf cannot be the reference
/// there; every finite value they write as glibc does.
std::string Reference(double value, int precision) {
  // The sign and kind of a non-finite value are spelled out below, since their printf text differs
  // between systems.
  if (std::isfinite(value)) return Printf(value, precision);
  // signbit is used because a comparison with zero is false for a NaN and would lose its sign.
  return std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "nan" : "inf");
}

/// What the format must print: printf's text, trailing zeros and point dropped.
std::string Expected(double value, int precision) {
  std::string text = Reference(value, precision);
  // Whole numbers must leave here: without a point to stop at, the loop below would turn "100"
  // into "1". The texts "inf" and "nan" leave here too.
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  // The loop stops at the point at the latest, so "100.0000" becomes "100." and then "100". A sign
  // stays: -0.00001 at four digits is "-0.0000" and ends as "-0".
  if (text.back() == '.') text.pop_back();
  return text;
}

std::vector<double> SpecialDoubles() {
  // Several entries are not stored as written. 2.675 and 1.005 lie just below their decimal text,
  // so at two digits they give 2.67 and 1; 9007199254740993 is 2^53 + 1 and is held as
  // 9007199254740992. 4503599627370495.5 is the largest double below 2^52, the last one with a
  // half.
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                -1.0,
                                12.0,
                                12.5,
                                1.25,
                                100.0,
                                1234.56789,
                                0.00049,
                                0.0005,
                                -0.00001,
                                0.1,
                                0.2,
                                0.3,
                                2.675,
                                1.005,
                                0.125,
                                0.375,
                                -0.5,
                                0.5,
                                1.5,
                                2.5,
                                -2.5,
                                1e15 + 0.5,
                                4503599627370495.5,
                                9007199254740993.0,
                                1e22,
                                1e300,
                                -1e300,
                                DBL_MAX,
                                -DBL_MAX,
                                DBL_MIN,
                                std::numeric_limits<double>::denorm_min(),
                                -std::numeric_limits<double>::denorm_min(),
                                1e-17,
                                5e-17,
                                0.9999999999999999,
                                9.9999999999999995,
                                123456789.123456789,
                                3.4028234663852886e38,
                                1.1754943508222875e-38,
                                static_cast<double>(FLT_MAX),
                                static_cast<double>(0.1f),
                                static_cast<double>(-0.7f)};
  // Exact ties at each precision: k + 0.5 * 10^-n held exactly only for
  // binary fractions, so add the binary ties 1/2^m too.
  for (int m = 1; m <= 20; ++m) {
    // 1/2^m has exactly m decimals and ends in 5, so it is a true tie at precision m - 1. With m =
    // 3, 0.125 goes down to 0.12 at two digits, while 0.375 from the next line goes up to 0.38:
    // both directions of rounding to even are met.
    values.push_back(std::ldexp(1.0, -m));
    values.push_back(-std::ldexp(3.0, -m));
    // The same ties behind a whole part: m = 3 gives 7.625, which prints as 7.62 at two digits.
    values.push_back(7.0 + std::ldexp(5.0, -m));
  }
  return values;
}

std::vector<double> RandomDoubles() {
  // The fixed seed repeats the same values on each run with the same library, so a failing value
  // can be found again.
  std::mt19937_64 random(20261216);
  std::vector<double> values;
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::uniform_int_distribution<std::uint64_t> bits;
  // Scaling by 2^-30 to 2^30 spreads the magnitudes, which a uniform draw alone would crowd near
  // 1.
  for (int i = 0; i < 3000; ++i) values.push_back(std::ldexp(unit(random), exponent(random)));
  // Decimal-looking values, as toolpath coordinates are written.
  std::uniform_int_distribution<int> mantissa(-9999999, 9999999);
  // The divisor runs from 10^0 to 10^8, so these have up to eight decimals as written, though most
  // are not exact in binary.
  for (int i = 0; i < 2000; ++i) values.push_back(mantissa(random) / std::pow(10.0, i % 9));
  // Any bit pattern at all, NaNs and infinities excluded here.
  while (values.size() < 7000) {
    const double value = std::bit_cast<double>(bits(random));
    // A rejected pattern is not counted, so the list still ends at 7000 values, the last 2000 of
    // them from raw bits. These cover the whole exponent range, subnormals included.
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

// Precision starts at 1 because zero follows another rule, without trimming, and has its own test.
// The message prints 25 decimals, enough to tell a near tie from a real one in most cases.
TEST(NumberFormat, MatchesPrintfForDoublesAtEveryPrecision) {
  std::vector<double> values = SpecialDoubles();
  for (double v : RandomDoubles()) values.push_back(v);
  for (int precision = 1; precision <= 16; ++precision)
    for (double value : values)
      ASSERT_EQ(apt::FormatTrimmed(value, precision), Expected(value, precision))
          << "value " << Printf(value, 25) << " at precision " << precision;
}

TEST(NumberFormat, MatchesPrintfForFloatsWidenedExactly) {
  std::mt19937 random(4242);
  std::uniform_int_distribution<std::uint32_t> bits;
  std::uniform_real_distribution<float> coordinate(-5000.0f, 5000.0f);
  // 16777217 is 2^24 + 1, which a float cannot hold; it becomes 16777216.
  std::vector<float> values = {0.0f,        -0.0f,       0.1f,    -0.1f,
                               0.7f,        1.0f / 3.0f, 12.5f,   100.0f,
                               FLT_MAX,     -FLT_MAX,    FLT_MIN, std::numeric_limits<float>::denorm_min(),
                               16777217.0f, 0.5f,        2.5f};
  for (int i = 0; i < 3000; ++i) values.push_back(coordinate(random));
  // The fifteen listed values and 3000 coordinates come first, so raw bit patterns supply the
  // remaining 2985.
  while (values.size() < 6000) {
    const float value = std::bit_cast<float>(bits(random));
    if (std::isfinite(value)) values.push_back(value);
  }
  for (int precision = 1; precision <= 16; ++precision) {
    for (float value : values) {
      std::string text;
      apt::AppendTrimmed(text, value, precision);
      // Widening a float to double is exact, so printf on the double gives the float's own digits.
      // 0.1f must show 0.1000000015 at ten digits, not the shorter 0.1.
      ASSERT_EQ(text, Expected(static_cast<double>(value), precision))
          << "float " << Printf(value, 25) << " at precision " << precision;
    }
  }
}

TEST(NumberFormat, PrintsTheDocumentedExamples) {
  struct Case {
    double value;
    int precision;
    const char* text;
  };
  // 0.0005 is stored slightly above its decimal text and so rounds up to 0.001, while 0.00049
  // rounds to 0.000 and is trimmed to 0. Negative values that round to zero keep their sign.
  const Case cases[] = {
      {12.0, 6, "12"},   {12.5, 6, "12.5"},    {1.25, 4, "1.25"}, {100.0, 4, "100"},   {1234.56789, 3, "1234.568"},
      {0.00049, 3, "0"}, {0.0005, 3, "0.001"}, {0.0, 6, "0"},     {-0.00001, 4, "-0"}, {-0.0, 6, "-0"},
      {0.1, 10, "0.1"}};
  for (const Case& c : cases) EXPECT_EQ(apt::FormatTrimmed(c.value, c.precision), c.text) << c.value;

  std::string text;
  apt::AppendTrimmed(text, 0.1f, 10);
  EXPECT_EQ(text, "0.1000000015");
  // AppendTrimmed adds to the string, so it must be emptied between checks.
  text.clear();
  apt::AppendTrimmed(text, 0.1f, 6);
  EXPECT_EQ(text, "0.1");
  text.clear();
  apt::AppendTrimmed(text, -0.0f, 6);
  EXPECT_EQ(text, "-0");
}

TEST(NumberFormat, NanAndInfinityPrintAsPrintfPrintsThem) {
  // Negating a NaN flips its sign bit, which is what selects "-nan". The texts below are matched
  // to these values by index.
  const double values[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};
  const char* texts[] = {"inf", "-inf", "nan", "-nan"};
  for (int i = 0; i < 4; ++i) {
    for (int precision : {0, 1, 6, 16}) {
      EXPECT_EQ(apt::FormatTrimmed(values[i], precision), texts[i]);
      // Ties the Reference helper to the literal spelling too, so an error in the helper cannot
      // hide one in the format.
      EXPECT_EQ(apt::FormatTrimmed(values[i], precision), Reference(values[i], precision));
      std::string fixed;
      apt::AppendFixed(fixed, values[i], precision);
      EXPECT_EQ(fixed, Reference(values[i], precision));
#ifdef __GLIBC__
      // The spelling kept is glibc's own.
      EXPECT_EQ(Printf(values[i], precision), texts[i]);
#endif
    }
  }
}

// Written by the project itself, so every system writes the same bytes: the
// sign bit decides "-nan", whatever the payload, in every notation.
TEST(NumberFormat, NanAndInfinityAreTheSameTextInEveryNotation) {
  struct Case {
    double value;
    const char* text;
  };
  // The raw patterns are NaNs at the edges of the payload: the first has the sign bit and just the
  // lowest payload bit, without which it would be -inf; the second has every payload bit set and
  // no sign.
  const Case cases[] = {
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
      {std::numeric_limits<double>::signaling_NaN(), "nan"},
      {std::bit_cast<double>(std::uint64_t{0xfff0'0000'0000'0001}), "-nan"},
      {std::bit_cast<double>(std::uint64_t{0x7fff'ffff'ffff'ffff}), "nan"},
      {static_cast<double>(-std::numeric_limits<float>::quiet_NaN()), "-nan"},
  };
  for (const Case& c : cases) {
    // Negative and very large precisions are included because a non-finite value has no digits to
    // round or pad; the text must not depend on the count.
    for (int precision : {-5, 0, 1, 6, 16, 41, 1074, 2000}) {
      EXPECT_EQ(apt::FormatTrimmed(c.value, precision), c.text) << c.text << " at " << precision;
      std::string fixed;
      apt::AppendFixed(fixed, c.value, precision);
      EXPECT_EQ(fixed, c.text) << c.text << " at " << precision;
      std::string general;
      apt::AppendGeneral(general, c.value, precision);
      EXPECT_EQ(general, c.text) << c.text << " at " << precision;
      apt::Statement statement(precision);
      statement << "X" << apt::TrimmedDouble{c.value};
      EXPECT_EQ(statement.view(), std::string("X") + c.text) << c.text << " at " << precision;
    }
  }
}

TEST(NumberFormat, PrecisionZeroAndBelowRoundsToAWholeNumberUntrimmed) {
  struct Case {
    double value;
    int precision;
    const char* text;
  };
  // A negative precision acts as zero, so 100 at -3 stays 100 and is not rounded to thousands.
  // Zeros of the whole part stay, as in 1250. The ties 2.5 and 3.5 go to the even neighbours 2 and
  // 4.
  const Case cases[] = {{1250.0, 0, "1250"}, {100.0, -3, "100"}, {2.5, 0, "2"},     {3.5, 0, "4"},
                        {-0.4, 0, "-0"},     {0.0, -1, "0"},     {-7.6, -40, "-8"}, {1e20, 0, "100000000000000000000"}};
  for (const Case& c : cases)
    EXPECT_EQ(apt::FormatTrimmed(c.value, c.precision), c.text) << c.value << " " << c.precision;
  // Printf can serve directly: the special values are finite, and "%.0f" writes no point, so there
  // is nothing to trim.
  for (double value : SpecialDoubles()) EXPECT_EQ(apt::FormatTrimmed(value, 0), Printf(value, 0)) << value;
}

TEST(NumberFormat, FixedIsPrintfUntrimmedAlsoBeyondTheExactDigits) {
  for (double value : {0.0, -0.0, 12.5, 1.0 / 3.0, -2.675, 1e-300, std::numeric_limits<double>::denorm_min()}) {
    // No double needs more than 1074 decimals, and denorm_min, 2^-1074, needs just that many. At
    // 1100 the last 26 digits are zeros, which AppendFixed must write and not drop.
    for (int precision : {0, 1, 6, 17, 40, 200, 1074, 1100}) {
      std::string text;
      apt::AppendFixed(text, value, precision);
      EXPECT_EQ(text, Printf(value, precision)) << value << " at " << precision;
    }
  }
}

TEST(NumberFormat, HugePrecisionsFromTheCommandLineStayExactAndBounded) {
  // Digits past the exact expansion are zeros, which the trimming drops.
  EXPECT_EQ(apt::FormatTrimmed(0.1, 60), "0.1000000000000000055511151231257827021181583404541015625");
  // The largest int gives the same 57 characters as precision 60, since 0.1 is held as a fraction
  // with 55 decimals.
  EXPECT_EQ(apt::FormatTrimmed(0.1, 2147483647), "0.1000000000000000055511151231257827021181583404541015625");
  // The reference asks for 1074 digits, not 5000, because Printf's buffer would cut the longer
  // text. Nothing is lost, as the expansion ends at decimal 1074.
  EXPECT_EQ(apt::FormatTrimmed(std::numeric_limits<double>::denorm_min(), 5000),
            Expected(std::numeric_limits<double>::denorm_min(), 1074));
}

TEST(NumberFormat, StatementComposesWithItsOwnPrecision) {
  apt::Statement s(4);
  s << "GOTO/" << apt::TrimmedFloat{1.23456f} << ',' << apt::TrimmedDouble{-0.00001};
  // A new precision applies to what is inserted after it; the text already composed keeps its four
  // digits.
  s.precision(10);
  s << ',' << apt::TrimmedFloat{0.1f} << ',' << 42 << ',' << -7 << ',' << std::uint32_t{4294967295u} << ','
    << std::int8_t{-5};
  // The int8_t comes out as the number -5, not as a character, and the uint32_t keeps its unsigned
  // value instead of turning into -1.
  EXPECT_EQ(s.str(), "GOTO/1.2346,-0,0.1000000015,42,-7,4294967295,-5");
}

// Checks at compile time whether the insertion is well formed, without running it. An ambiguous
// overload counts as not insertable, just like a missing one.
template <typename T>
concept Insertable = requires(apt::Statement& s, T v) {
  s << v;
};
// A bare real must not slip in converted to a char.
static_assert(!Insertable<double> && !Insertable<float> && !Insertable<bool>);
// char and std::int8_t are distinct types, so one can insert a character and the other a number.
static_assert(Insertable<apt::TrimmedDouble> && Insertable<std::int8_t> && Insertable<char>);
// Every statement states its precision.
static_assert(!std::is_default_constructible_v<apt::Statement>);

}  // namespace

}  // namespace quorlan
