// Splitting a statement into its word and parameters.

#include <gtest/gtest.h>

#include "tools/preview/read/AptStatement.h"

namespace quorlan {

namespace {

using preview::AptStatement;

TEST(AptStatement, WordAndNumbers) {
  const AptStatement s("GOTO/12.5,-3,1e-005,0,0.6,+0.8");
  EXPECT_EQ(s.major(), "GOTO");
  ASSERT_EQ(s.size(), 6u);
  // Signed and exponent forms all count as numbers, so the run of leading numbers covers the whole
  // list.
  EXPECT_EQ(s.LeadingNumbers(), 6u);
  EXPECT_DOUBLE_EQ(s[0].number, 12.5);
  EXPECT_DOUBLE_EQ(s[1].number, -3);
  EXPECT_DOUBLE_EQ(s[2].number, 1e-5);
  EXPECT_DOUBLE_EQ(s[5].number, 0.8);
}

TEST(AptStatement, WordsAndSpacesAroundParameters) {
  const AptStatement s("fedrat/ ipm , 12.5 ");
  // The word is matched without regard to case: lower-case text answers to the upper-case name.
  EXPECT_TRUE(s.HasMajor("FEDRAT"));
  ASSERT_EQ(s.size(), 2u);
  EXPECT_TRUE(s.IsWord(0, "IPM"));
  EXPECT_FALSE(s[0].isNumber);
  EXPECT_TRUE(s[1].isNumber);
  // The count stops at the first parameter that is no number: IPM at index 0 makes it 0, although
  // 12.5 follows.
  EXPECT_EQ(s.LeadingNumbers(), 0u);
}

// An empty field still takes a place, so 1,,3 has three parameters but one leading number. Without
// a slash there are no parameters, as in G04 P1. One space may join two words into the major word,
// while two spaces end it after the first.
TEST(AptStatement, TableOfShapes) {
  const struct {
    const char* text;
    const char* major;
    std::size_t size;
    std::size_t numbers;
    const char* rest;
  } cases[] = {
      {"RAPID", "RAPID", 0, 0, ""},
      {"RAPD1/", "RAPD1", 0, 0, ""},
      {"GOTO/1,2", "GOTO", 2, 2, "1,2"},
      {"GOTO/1,,3", "GOTO", 3, 1, "1,,3"},
      {"GOTO/1,2,nan", "GOTO", 3, 2, "1,2,nan"},
      {"GOTO/1,2,inf", "GOTO", 3, 2, "1,2,inf"},
      {"GOTO/1,2,3x", "GOTO", 3, 2, "1,2,3x"},
      {"PARTNO/BRACKET 12, LEFT", "PARTNO", 2, 0, "BRACKET 12, LEFT"},
      {"G04 P1", "G04", 0, 0, ""},
      {"CSI_SET_FLUTE_LENGTH/25", "CSI_SET_FLUTE_LENGTH", 1, 1, "25"},
      {"AUTO-SET/ON", "AUTO-SET", 1, 0, "ON"},
      {"TOOL PATH/CONTOUR,TOOL,EM10", "TOOL PATH", 3, 0, "CONTOUR,TOOL,EM10"},
      {"TOOL  PATH/X", "TOOL", 1, 0, "X"},
      {"(MSG)", "", 0, 0, ""},
  };
  for (const auto& c : cases) {
    const AptStatement s(c.text);
    EXPECT_EQ(s.major(), c.major) << c.text;
    EXPECT_EQ(s.size(), c.size) << c.text;
    EXPECT_EQ(s.LeadingNumbers(), c.numbers) << c.text;
    EXPECT_EQ(s.rest(), c.rest) << c.text;
  }
}

TEST(AptStatement, KeepsAtMostTheFixedNumberOfParameters) {
  std::string text = "SET/1";
  for (int i = 2; i <= 40; ++i) text += "," + std::to_string(i);
  const AptStatement s(text);
  // The text holds 40 values, and those beyond the limit are dropped. Each value equals its
  // one-based position, so the last one kept must equal the limit itself.
  EXPECT_EQ(s.size(), AptStatement::kMaxParameters);
  EXPECT_DOUBLE_EQ(s[AptStatement::kMaxParameters - 1].number, static_cast<double>(AptStatement::kMaxParameters));
}

}  // namespace

}  // namespace quorlan
