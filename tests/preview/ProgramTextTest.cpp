// The program text beside the picture: whole within its budget, abridged to
// the statements of the display moves and the others while room lasts, and
// never past its budget.

#include <gtest/gtest.h>

#include "tools/preview/ProgramText.h"

namespace quorlan {

namespace {

using preview::ProgramText;
using preview::TextLimits;

TEST(ProgramText, WholeTextIsOneBlock) {
  ProgramText text(true, {});
  text.Line("PARTNO/A", 1);
  text.Line("GOTO/1,2,3", 2);
  text.StatementEnd(true, true);
  EXPECT_EQ(text.text(), "PARTNO/A\nGOTO/1,2,3\n");
  ASSERT_EQ(text.blocks().size(), 1u);
  EXPECT_EQ(text.blocks()[0].firstLine, 1u);
  EXPECT_EQ(text.blocks()[0].lines, 2u);
  EXPECT_EQ(text.cutFrom(), 0u);
}

TEST(ProgramText, AbridgedKeepsTheMovesThatBeginDisplayMovesAndOtherStatements) {
  ProgramText text(false, {});
  const struct {
    const char* line;
    bool ends, keep, move;
  } lines[] = {
      {"$$ a comment", false, false, false},
      {"LOADTL/1", true, false, false},   // 2, with the comment before it: kept
      {"GOTO/0,0,0", true, true, true},   // 3: begins a display move
      {"GOTO/1,0,0", true, false, true},  // 4: merged into it
      {"GOTO/2,0,0", true, false, true},  // 5
      {"GOTO/3,$", false, false, false},  // 6 and 7: one statement that begins a display move
      {"1,0", true, true, true},
  };
  std::uint64_t n = 0;
  for (const auto& l : lines) {
    text.Line(l.line, ++n);
    if (l.ends) text.StatementEnd(l.keep, l.move);
  }
  EXPECT_EQ(text.text(), "$$ a comment\nLOADTL/1\nGOTO/0,0,0\nGOTO/3,$\n1,0\n");
  ASSERT_EQ(text.blocks().size(), 2u);
  EXPECT_EQ(text.blocks()[0].firstLine, 1u);
  EXPECT_EQ(text.blocks()[0].lines, 3u);
  EXPECT_EQ(text.blocks()[1].firstLine, 6u);
  EXPECT_EQ(text.blocks()[1].lines, 2u);
}

TEST(ProgramText, NeverPastItsBudget) {
  TextLimits limits;
  limits.bytes = 1000;
  limits.blocks = 10;
  limits.lineBytes = 20;
  ProgramText whole(true, limits);
  for (std::uint64_t line = 1; line <= 500; ++line) whole.Line("GOTO/1,2,3", line);  // 11 bytes a line
  EXPECT_EQ(whole.text().size(), 990u);
  EXPECT_EQ(whole.cutFrom(), 91u);

  ProgramText abridged(false, limits);
  for (std::uint64_t line = 1; line <= 500; ++line) {
    abridged.Line(line % 2 ? "GOTO/1,2,3,4,5,6,7,8,9,10,11,12" : "GOTO/1", line);
    abridged.StatementEnd(line % 2 == 1, true);
  }
  EXPECT_EQ(abridged.blocks().size(), 10u);  // every other line, each a block of its own
  EXPECT_EQ(abridged.text().substr(0, 27), "GOTO/1,2,3,4,5,6,7,8 [...]\n");
  EXPECT_EQ(abridged.cutFrom(), 21u);
}

}  // namespace

}  // namespace quorlan
