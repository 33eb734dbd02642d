// Numbers and texts written so that the assembler reads back every bit:
// shortest decimals, NaN payloads by their bits, -0, infinities, subnormals,
// and texts holding any byte.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

#include "tools/incasm/Assembler.h"
#include "tools/incasm/Words.h"
#include "tools/incdump/ValueText.h"

namespace quorlan {

namespace {

using incdump::DoubleWord;
using incdump::FloatWord;

/// The payload bytes the assembler makes of one typed value word.
std::vector<std::uint8_t> PayloadOf(const std::string& word) {
  // The source has no header statement, so the output starts with the record itself. Its first two
  // bytes, type and length, are dropped to leave the payload.
  std::vector<std::uint8_t> record = incasm::Assemble("record 250 " + word);
  return {record.begin() + 2, record.end()};
}

std::uint32_t FloatBitsBack(float value) {
  const auto bytes = PayloadOf(FloatWord(value));
  // The payload is little-endian: 10.5f has the bits 0x41280000 and arrives as 00 00 28 41. The
  // top byte is cast before its shift because a value of 0x80 or more shifted by 24 does not fit
  // in an int.
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint64_t DoubleBitsBack(double value) {
  const auto bytes = PayloadOf(DoubleWord(value));
  std::uint64_t bits = 0;
  // Starting from the most significant byte, each round moves the earlier ones up by eight bits,
  // and byte 0 ends lowest.
  for (int i = 7; i >= 0; --i) bits = bits << 8 | bytes[static_cast<std::size_t>(i)];
  return bits;
}

// Infinities and negative zero still have number words. A NaN is written as the hex digits of its
// bits, eight for a float and sixteen for a double, since its payload has no decimal form.
TEST(ValueText, NumbersAreTheShortestDecimalAndNaNsTheirBits) {
  const struct {
    float value;
    const char* word;
  } floats[] = {
      {10.5f, "f32:10.5"},
      {0.1f, "f32:0.1"},
      {-0.0f, "f32:-0"},
      {std::numeric_limits<float>::infinity(), "f32:inf"},
      {-std::numeric_limits<float>::infinity(), "f32:-inf"},
      {std::numeric_limits<float>::denorm_min(), "f32:1e-45"},
      {std::numeric_limits<float>::max(), "f32:3.4028235e+38"},
      {std::bit_cast<float>(0x7FA00001u), "f32bits:7FA00001"},
      {std::bit_cast<float>(0xFFC00000u), "f32bits:FFC00000"},
  };
  for (const auto& c : floats) EXPECT_EQ(FloatWord(c.value), c.word);

  const struct {
    double value;
    const char* word;
  } doubles[] = {
      {0.1, "f64:0.1"},
      {-0.0, "f64:-0"},
      {1e300, "f64:1e+300"},
      {std::numeric_limits<double>::denorm_min(), "f64:5e-324"},
      {std::bit_cast<double>(0x7FF0000000000001ull), "f64bits:7FF0000000000001"},
  };
  for (const auto& c : doubles) EXPECT_EQ(DoubleWord(c.value), c.word);
}

TEST(ValueText, EveryFloatBitPatternReadsBackExactly) {
  std::mt19937 random(20240611);
  // These are the edges of the format: both zeros, the smallest and largest subnormals, the
  // smallest normal, the largest finite value, both infinities, and NaNs with the quiet bit clear
  // and set. The comparison is on bits, because a NaN never equals itself and -0 equals 0.
  const std::uint32_t specials[] = {0,           0x80000000u, 1,           0x80000001u, 0x007FFFFFu,
                                    0x00800000u, 0x7F7FFFFFu, 0x7F800000u, 0xFF800000u, 0x7F800001u,
                                    0x7FBFFFFFu, 0x7FC00000u, 0xFFFFFFFFu};
  for (std::uint32_t bits : specials) EXPECT_EQ(FloatBitsBack(std::bit_cast<float>(bits)), bits) << std::hex << bits;
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t bits = random();
    ASSERT_EQ(FloatBitsBack(std::bit_cast<float>(bits)), bits) << std::hex << bits;
  }
}

TEST(ValueText, EveryDoubleBitPatternReadsBackExactly) {
  // The 64-bit engine fills sign, exponent and mantissa from a single draw.
  std::mt19937_64 random(20240611);
  const std::uint64_t specials[] = {0,
                                    0x8000000000000000ull,
                                    1,
                                    0x000FFFFFFFFFFFFFull,
                                    0x7FEFFFFFFFFFFFFFull,
                                    0x7FF0000000000000ull,
                                    0xFFF0000000000000ull,
                                    0x7FF4000000000000ull,
                                    0xFFFFFFFFFFFFFFFFull};
  for (std::uint64_t bits : specials) EXPECT_EQ(DoubleBitsBack(std::bit_cast<double>(bits)), bits) << std::hex << bits;
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    ASSERT_EQ(DoubleBitsBack(std::bit_cast<double>(bits)), bits) << std::hex << bits;
  }
}

TEST(ValueText, ASweepOfAllFloatsReadsBackThroughTheAssemblersNumbers) {
  // The assembler reads a float field's number as a double first; a float's
  // shortest decimal can then round twice. One float in about 4000 of the
  // whole range, every finite one, through the assembler's own parsing.
  std::uint64_t checked = 0;
  // The counter is 64 bits wide because a 32-bit one could never exceed the limit and the loop
  // would not end. The odd step also varies the lowest mantissa bits. It visits 1049345 patterns,
  // about 4100 of them NaNs, which leaves room above the floor of a million.
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 4093) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    const std::optional<std::string> number = incdump::FloatNumber(value);
    if (!number) continue;
    // This cast is the second rounding: ParseNumber has already rounded the decimal to a double.
    const float back = static_cast<float>(incasm::ParseNumber(*number));
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), bits) << *number;
    ++checked;
  }
  EXPECT_GT(checked, 1000000u);
}

TEST(ValueText, TextsKeepEveryByteThroughQuotesAndEscapes) {
  std::vector<std::uint8_t> all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
  const std::string quoted = incdump::QuotedText(all);
  EXPECT_EQ(PayloadOf("text:" + quoted), all);
  // Quotes and backslashes get a backslash, while the hash mark and the space stand as they are
  // inside the quotes. The newline, the zero byte and 0xE9 become \x with two hex digits.
  EXPECT_EQ(incdump::QuotedText(std::vector<std::uint8_t>{'a', '"', '\\', '#', ' ', '\n', 0, 0xE9}),
            "\"a\\\"\\\\# \\x0A\\x00\\xE9\"");
  // A backslash last, just before the closing quote, and a comment mark.
  EXPECT_EQ(PayloadOf("text:" + incdump::QuotedText(std::vector<std::uint8_t>{'#', '\\'}) + " # comment"),
            (std::vector<std::uint8_t>{'#', '\\'}));
}

}  // namespace

}  // namespace quorlan
