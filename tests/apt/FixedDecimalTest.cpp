// The exact integer formatter against the C library's "%.<n>f" (and the
// trimming on top of it): millions of random float32 and float64 values over
// the precisions 0 to 16, then the values where such a formatter goes wrong,
// built on purpose: exact ties, carries through every digit, the ends of the
// magnitude range it covers, subnormals, infinities and NaNs. Infinities and
// NaNs are compared with glibc's spelling, which the APT text keeps on every
// system (see apt/NonFinite.h). Every value checked also checks the answers
// given before a real is written: whether the exact formatter covers it, and
// the bound on its length (apt/FixedDecimal.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "apt/FixedDecimal.h"
#include "apt/NumberFormat.h"

namespace quorlan {

namespace {

constexpr int kPrecisionMax = apt::kFixedDecimalPrecisionMax;

/// Runs the formatter and snprintf side by side, counts the values compared
/// and keeps the first few differences for the failure message.
class PrintfComparison {
 public:
  /// Checks the trimmed text (PutTrimmed) and printf's own text (AppendFixed).
  template <typename Real>
  void Check(Real value, int precision) {
    const std::string_view fixed = Reference(static_cast<double>(value), precision);
    char buffer[apt::MaxTrimmedLength(1074)];
    const std::string_view trimmed(buffer, apt::PutTrimmed(buffer, value, precision));
    if (trimmed != Trimmed(fixed, precision)) Record("trimmed", value, precision, trimmed, Trimmed(fixed, precision));
    text_.clear();
    apt::AppendFixed(text_, static_cast<double>(value), precision);
    if (text_ != fixed) Record("fixed", value, precision, text_, fixed);
    CheckCoverAndBound(static_cast<double>(value), precision);
    ++checked_;
  }

  void CheckAllPrecisions(double value) {
    for (int precision = 0; precision <= kPrecisionMax; ++precision) Check(value, precision);
  }
  /// The value as a double and, when it is one, as a float32.
  void CheckAllPrecisionsBothWidths(double value) {
    CheckAllPrecisions(value);
    const auto narrow = static_cast<float>(value);
    if (static_cast<double>(narrow) == value || std::isnan(value))
      for (int precision = 0; precision <= kPrecisionMax; ++precision) Check(narrow, precision);
  }

  std::uint64_t checked() const { return checked_; }

  ::testing::AssertionResult NoMismatch() const {
    if (mismatches_ == 0) return ::testing::AssertionSuccess() << checked_ << " values checked";
    return ::testing::AssertionFailure() << mismatches_ << " of " << checked_ << " values differ from printf:\n"
                                         << firstMismatches_;
  }

 private:
  /// printf's text for a finite value; glibc's "inf", "-inf", "nan" and
  /// "-nan" (the sign bit decides) otherwise: the runtimes of Windows write a
  /// NaN with its sign bit set as "nan", every finite value as glibc does.
  std::string_view Reference(double value, int precision) {
    if (!std::isfinite(value)) {
      const std::string_view text = std::isnan(value) ? "-nan" : "-inf";
      return std::signbit(value) ? text : text.substr(1);
    }
    const int length = std::snprintf(reference_, sizeof reference_, "%.*f", precision, value);
    return std::string_view(reference_, static_cast<std::size_t>(length));
  }

  /// FixedDecimalCovers answers what PutFixedDecimal does, and no text it
  /// writes is longer than FixedDecimalLengthBound.
  void CheckCoverAndBound(double value, int precision) {
    char buffer[apt::kFixedDecimalLengthMax];
    for (const auto zeros : {apt::TrailingZeros::Keep, apt::TrailingZeros::Drop}) {
      const char* end = apt::PutFixedDecimal(buffer, value, precision, zeros);
      const bool covered = apt::FixedDecimalCovers(value, precision);
      if (covered != (end != nullptr)) Record("covered", value, precision, covered ? "yes" : "no", "the other");
      if (end == nullptr) continue;
      const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
      if (static_cast<int>(text.size()) > apt::FixedDecimalLengthBound(value, precision))
        Record("longer than its bound", value, precision, text,
               std::to_string(apt::FixedDecimalLengthBound(value, precision)) + " characters");
    }
  }

  static std::string_view Trimmed(std::string_view text, int precision) {
    if (precision < 1 || text.find('.') == std::string_view::npos) return text;
    while (text.back() == '0') text.remove_suffix(1);
    if (text.back() == '.') text.remove_suffix(1);
    return text;
  }

  template <typename Real>
  void Record(const char* form, Real value, int precision, std::string_view got, std::string_view expected) {
    if (++mismatches_ > 10) return;
    char line[512];
    std::snprintf(line, sizeof line, "  %s %a (%.17g) at %d, %s: \"%.*s\", printf: \"%.*s\"\n",
                  sizeof(Real) == 4 ? "float" : "double", static_cast<double>(value), static_cast<double>(value),
                  precision, form, static_cast<int>(got.size()), got.data(), static_cast<int>(expected.size()),
                  expected.data());
    firstMismatches_ += line;
  }

  char reference_[2048];
  std::string text_;
  std::uint64_t checked_ = 0;
  std::uint64_t mismatches_ = 0;
  std::string firstMismatches_;
};

/// Spreads the random values evenly over the precisions.
int PrecisionOf(std::uint64_t index) { return static_cast<int>(index % (kPrecisionMax + 1)); }

double LogUniformMagnitude(std::mt19937_64& random, double low, double high) {
  std::uniform_real_distribution<double> exponent(std::log10(low), std::log10(high));
  const double magnitude = std::pow(10.0, exponent(random));
  return (random() & 1) != 0 ? -magnitude : magnitude;
}

TEST(FixedDecimal, MatchesPrintfOnRandomFloatBitPatterns) {
  std::mt19937_64 random(101);
  PrintfComparison comparison;
  for (std::uint64_t i = 0; i < 3'000'000; ++i)
    comparison.Check(std::bit_cast<float>(static_cast<std::uint32_t>(random())), PrecisionOf(i));
  EXPECT_TRUE(comparison.NoMismatch());
}

TEST(FixedDecimal, MatchesPrintfOnRandomFloatMagnitudes) {
  // Coordinates, lengths and vector components live between these.
  std::mt19937_64 random(102);
  PrintfComparison comparison;
  for (std::uint64_t i = 0; i < 2'000'000; ++i)
    comparison.Check(static_cast<float>(LogUniformMagnitude(random, 1e-8, 1e9)), PrecisionOf(i));
  EXPECT_TRUE(comparison.NoMismatch());
}

TEST(FixedDecimal, MatchesPrintfOnRandomDoubleBitPatterns) {
  // Half of these lie beyond 2^128 or are infinities and NaNs: the general path.
  std::mt19937_64 random(103);
  PrintfComparison comparison;
  for (std::uint64_t i = 0; i < 1'000'000; ++i) comparison.Check(std::bit_cast<double>(random()), PrecisionOf(i));
  EXPECT_TRUE(comparison.NoMismatch());
}

TEST(FixedDecimal, MatchesPrintfOnRandomDoublesOverTheExponentsThatShowDigits) {
  // From where everything rounds to zero (2^-128) to past the 128-bit limit.
  std::mt19937_64 random(104);
  std::uniform_int_distribution<int> exponent(-140, 140);
  PrintfComparison comparison;
  for (std::uint64_t i = 0; i < 2'000'000; ++i) {
    const double unit = std::bit_cast<double>((random() >> 12) | std::bit_cast<std::uint64_t>(1.0));
    const double value = std::ldexp(unit, exponent(random));
    comparison.Check((random() & 1) != 0 ? -value : value, PrecisionOf(i));
  }
  EXPECT_TRUE(comparison.NoMismatch());
}

TEST(FixedDecimal, MatchesPrintfOnRandomDoubleMagnitudes) {
  std::mt19937_64 random(105);
  PrintfComparison comparison;
  for (std::uint64_t i = 0; i < 2'000'000; ++i)
    comparison.Check(LogUniformMagnitude(random, 1e-8, 1e9), PrecisionOf(i));
  EXPECT_TRUE(comparison.NoMismatch());
}

TEST(FixedDecimal, MatchesPrintfNextToDecimalTies) {
  // x.xxx5 one place past the precision is never a binary tie, so the
  // rounding hangs on the exact binary value just above or below it; the
  // neighbours on both sides, as doubles and as floats, all round.
  std::mt19937_64 random(106);
  std::uniform_int_distribution<int> wholeDigits(0, 9);
  PrintfComparison comparison;
  for (std::uint64_t i = 0; i < 350'000; ++i) {
    const int precision = PrecisionOf(i);
    // At most 18 digits before the final 5, so they fit in 64 bits.
    const int digitCount = std::min(wholeDigits(random) + precision, 18);
    const std::uint64_t digits = random() % static_cast<std::uint64_t>(std::pow(10.0, digitCount));
    const double tie = static_cast<double>(digits * 10 + 5) / std::pow(10.0, precision + 1);
    const auto tieFloat = static_cast<float>(tie);
    for (double value : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)}) comparison.Check(value, precision);
    for (float value : {tieFloat, std::nextafter(tieFloat, 0.0f), std::nextafter(tieFloat, 1e30f)})
      comparison.Check(-value, precision);
  }
  EXPECT_GE(comparison.checked(), 2'000'000u);
  EXPECT_TRUE(comparison.NoMismatch());
}

TEST(FixedDecimal, RoundsExactTiesHalfToEven) {
  struct Case {
    double value;
    int precision;
    const char* trimmed;
  };
  const Case cases[] = {
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {-2.5, 0, "-2"},
      {-0.5, 0, "-0"},
      {4503599627370494.5, 0, "4503599627370494"},
      {4503599627370495.5, 0, "4503599627370496"},
      {0.25, 1, "0.2"},
      {0.75, 1, "0.8"},
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {2.675, 2, "2.67"},  // not a tie: the double lies below 2.675
      {0.0001220703125, 12, "0.000122070312"},
      {0.00000762939453125, 16, "0.0000076293945312"},
      {0.00000762939453125 * 3, 16, "0.0000228881835938"},
  };
  for (const Case& c : cases) EXPECT_EQ(apt::FormatTrimmed(c.value, c.precision), c.trimmed) << c.value;

  // The binary ties at p decimals are the odd multiples of 2^-(p+1).
  std::mt19937_64 random(107);
  PrintfComparison comparison;
  for (int precision = 0; precision <= kPrecisionMax; ++precision) {
    const int tieBits = precision + 1;
    const std::uint64_t wholes[] = {0, 1, 2, 9, 99, 12345, random() >> (12 + tieBits)};
    for (std::uint64_t whole : wholes) {
      for (int draw = 0; draw < 64; ++draw) {
        const std::uint64_t odd = (random() % (std::uint64_t{1} << tieBits)) | 1;
        const double tie = static_cast<double>(whole) + std::ldexp(static_cast<double>(odd), -tieBits);
        ASSERT_EQ(std::ldexp(tie - static_cast<double>(whole), tieBits), static_cast<double>(odd)) << "not exact";
        comparison.Check(tie, precision);
        comparison.Check(-tie, precision);
        if (static_cast<double>(static_cast<float>(tie)) == tie) comparison.Check(static_cast<float>(tie), precision);
      }
    }
  }
  EXPECT_TRUE(comparison.NoMismatch());
}

TEST(FixedDecimal, CarriesThroughEveryDigit) {
  struct Case {
    double value;
    int precision;
    const char* trimmed;
  };
  const Case cases[] = {
      {9.5, 0, "10"},
      {99.5, 0, "100"},
      {9.99609375, 2, "10"},
      {-9.99609375, 1, "-10"},
      {0.99951171875, 3, "1"},
      {999.99951171875, 3, "1000"},
      {0.99951171875, 4, "0.9995"},
      {9999999.9999999981, 8, "10000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(apt::FormatTrimmed(c.value, c.precision), c.trimmed) << c.value;

  PrintfComparison comparison;
  for (int power = 0; power <= 16; ++power) {
    const double round = std::pow(10.0, power);
    // 10^k minus a binary step: the steps below half a unit carry into 10^k.
    for (int step = 1; step <= 70; ++step) comparison.CheckAllPrecisionsBothWidths(round - std::ldexp(1.0, -step));
    // 10^k minus half a unit in the last decimal, and its neighbours.
    for (int precision = 0; precision <= kPrecisionMax; ++precision) {
      double value = round - 0.5 * std::pow(10.0, -precision);
      for (int i = 0; i < 4; ++i) value = std::nextafter(value, 0.0);
      for (int i = 0; i < 9; ++i, value = std::nextafter(value, 1e300)) {
        comparison.CheckAllPrecisions(value);
        comparison.Check(static_cast<float>(value), precision);
      }
    }
  }
  EXPECT_TRUE(comparison.NoMismatch());
}

TEST(FixedDecimal, SignedZerosSubnormalsAndTheExtremes) {
  struct Case {
    double value;
    int precision;
    const char* trimmed;
  };
  const Case cases[] = {
      {-0.0, 6, "-0"},
      {-0.0, 0, "-0"},
      {-1e-300, 0, "-0"},
      {std::numeric_limits<double>::denorm_min(), 16, "0"},
      {-std::numeric_limits<float>::denorm_min(), 16, "-0"},
      {0.00000000000000005, 16, "0"},  // the double lies just below half a unit
      {0.00000000000000006, 16, "0.0000000000000001"},
      {FLT_MAX, 16, "340282346638528859811704183484516925440"},
      {-FLT_MAX, 0, "-340282346638528859811704183484516925440"},
  };
  for (const Case& c : cases) EXPECT_EQ(apt::FormatTrimmed(c.value, c.precision), c.trimmed) << c.value;

  PrintfComparison comparison;
  const double specials[] = {0.0,
                             -0.0,
                             std::numeric_limits<double>::denorm_min(),
                             DBL_MIN - std::numeric_limits<double>::denorm_min(),  // the largest subnormal
                             DBL_MIN,
                             std::numeric_limits<float>::denorm_min(),
                             FLT_MIN - std::numeric_limits<float>::denorm_min(),
                             FLT_MIN,
                             FLT_MAX,
                             DBL_MAX,
                             0x1p52 - 0.5,
                             0x1p53,
                             0x1p53 + 2,
                             0x1p63,
                             0x1p64 - 2048,  // the last whole number below 64 bits
                             0x1p64,
                             0x1p-75,
                             0x1p-76};
  for (double value : specials) {
    comparison.CheckAllPrecisionsBothWidths(value);
    comparison.CheckAllPrecisionsBothWidths(-value);
  }
  // The widest and narrowest mantissas at every shift below the point.
  for (int shift = 1; shift <= 140; ++shift) {
    comparison.CheckAllPrecisions(std::ldexp(0x1p53 - 1, -shift));
    comparison.CheckAllPrecisions(-std::ldexp(0x1p52, -shift));
    comparison.CheckAllPrecisionsBothWidths(std::ldexp(0x1p24 - 1, -shift));
  }
  EXPECT_TRUE(comparison.NoMismatch());
}

TEST(FixedDecimal, CoversMagnitudesBelow2To128AndLeavesTheRest) {
  char buffer[apt::kFixedDecimalLengthMax];
  using apt::PutFixedDecimal;
  using apt::TrailingZeros;
  const double below = std::nextafter(0x1p128, 0.0);
  EXPECT_NE(apt::PutFixedDecimal(buffer, below, 16, apt::TrailingZeros::Keep), nullptr);
  EXPECT_NE(apt::PutFixedDecimal(buffer, -FLT_MAX, 16, apt::TrailingZeros::Keep), nullptr);
  EXPECT_NE(apt::PutFixedDecimal(buffer, std::numeric_limits<double>::denorm_min(), 0, apt::TrailingZeros::Drop),
            nullptr);
  for (double outside :
       {0x1p128, -0x1p128, DBL_MAX, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(apt::PutFixedDecimal(buffer, outside, 6, apt::TrailingZeros::Keep), nullptr) << outside;
  for (int precision : {-1, 17, 1074})
    EXPECT_EQ(apt::PutFixedDecimal(buffer, 1.5, precision, apt::TrailingZeros::Drop), nullptr);

  // The longest text it writes fills the documented room exactly.
  const char* end = apt::PutFixedDecimal(buffer, -FLT_MAX, 16, apt::TrailingZeros::Keep);
  EXPECT_EQ(std::string_view(buffer, end), "-340282346638528859811704183484516925440.0000000000000000");
  EXPECT_EQ(end - buffer, apt::kFixedDecimalLengthMax);

  PrintfComparison comparison;
  double value = std::nextafter(below, 0.0);
  for (int i = 0; i < 8; ++i, value = std::nextafter(value, 1e300)) {
    comparison.CheckAllPrecisions(value);
    comparison.CheckAllPrecisions(-value);
  }
  EXPECT_TRUE(comparison.NoMismatch());
}

// The bound is tight where rounding carries into a new digit, and exact for
// the longest text there is.
TEST(FixedDecimal, LengthBoundsAtTheCarries) {
  EXPECT_EQ(apt::FixedDecimalLengthBound(9.9999996, 6), 1 + 1 + 6 + 1);  // "10" fits: 2^4 has 2 digits
  EXPECT_EQ(apt::FixedDecimalLengthBound(0.99999996, 6), 1 + 1 + 6);     // "1"
  EXPECT_EQ(apt::FixedDecimalLengthBound(-0.0, 3), 1 + 1 + 1 + 3);       // "-0"
  EXPECT_EQ(apt::FixedDecimalLengthBound(999.5, 0), 4);                  // "1000"
  EXPECT_EQ(apt::FixedDecimalLengthBound(-FLT_MAX, 16), apt::kFixedDecimalLengthMax);
  PrintfComparison comparison;
  for (double power = 1; power < 1e38; power *= 10)
    for (double value :
         {std::nextafter(power, 0.0), power, std::nextafter(power, 1e300), power - 0.5 * std::nextafter(1.0, 0.0)})
      comparison.CheckAllPrecisionsBothWidths(value);
  for (int exponent = -80; exponent < 128; ++exponent) {
    const double power = std::ldexp(1.0, exponent);
    comparison.CheckAllPrecisionsBothWidths(std::nextafter(power, 0.0));
    comparison.CheckAllPrecisionsBothWidths(-power);
  }
  EXPECT_TRUE(comparison.NoMismatch());
}

TEST(FixedDecimal, MatchesPrintfAtEveryExponent) {
  std::mt19937_64 random(108);
  PrintfComparison comparison;
  for (std::uint64_t biased = 0; biased < 2048; ++biased) {
    for (std::uint64_t mantissa : {std::uint64_t{0}, std::uint64_t{1}, (std::uint64_t{1} << 52) - 1,
                                   std::uint64_t{1} << 51, random() >> 12, random() >> 12}) {
      const double value = std::bit_cast<double>(biased << 52 | mantissa);
      comparison.CheckAllPrecisions(value);
      comparison.CheckAllPrecisions(-value);
    }
  }
  EXPECT_TRUE(comparison.NoMismatch());
}

TEST(FixedDecimal, InfinitiesAndNansWithAnyPayloadAtAnyPrecision) {
  const double values[] = {std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::signaling_NaN(),
                           std::bit_cast<double>(std::uint64_t{0xfff0'0000'0000'0001}),
                           std::bit_cast<double>(std::uint64_t{0x7fff'ffff'ffff'ffff})};
  PrintfComparison comparison;
  for (double value : values) {
    comparison.CheckAllPrecisionsBothWidths(value);
    for (int precision : {-7, 17, 400, 1074, 1075}) comparison.Check(value, precision);
  }
  EXPECT_TRUE(comparison.NoMismatch());
}

TEST(FixedDecimal, WriteTrimmedStaysWithinItsDocumentedRoom) {
  // A heap block of exactly the documented size: AddressSanitizer stops any
  // write past it, and the answered end must lie inside it.
  static_assert(apt::kMaxTrimmedLength == 327);
  const double widest[] = {-DBL_MAX,
                           -std::numeric_limits<double>::denorm_min(),
                           -(0x1p52 - 1 + 0x1p-1),
                           -FLT_MAX,
                           -std::nextafter(0x1p128, 0.0),
                           -0.1,
                           -std::numeric_limits<double>::quiet_NaN()};
  for (int precision : {-3, 0, 1, 6, 16, 17, 40, 1073, 1074, 1075, 100000}) {
    const auto room = static_cast<std::size_t>(apt::MaxTrimmedLength(precision));
    for (double value : widest) {
      const auto buffer = std::make_unique<char[]>(room);
      const char* end = apt::PutTrimmed(buffer.get(), value, precision);
      ASSERT_LE(static_cast<std::size_t>(end - buffer.get()), room) << value << " at " << precision;
      EXPECT_EQ(std::string_view(buffer.get(), end), apt::FormatTrimmed(value, precision));
    }
  }
}

}  // namespace

}  // namespace quorlan
