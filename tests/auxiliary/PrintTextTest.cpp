/*
 * Checks how writers::PrintTextLines cuts a text into PPRINT/ lines and how
 * writers::WritePrintText frames those lines in the output. The table of cases runs through one
 * parameterized test that compares the whole list of lines, so order and count matter as well as
 * content. The limit tests then cover the cap of 512 lines and the line width. The last tests
 * write through a WriterHarness and compare its complete text.
 */
#include <gtest/gtest.h>

#include "tests/auxiliary/AuxiliaryHarness.h"
#include "tests/support/TestSupport.h"
#include "writers/auxiliary/PrintText.h"

namespace quorlan {

namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
  // Becomes the suffix of the generated test name, so it must be unique within the table and keep
  // to letters, digits and underscores.
  const char* name;
  std::string text;
  Lines expected;
};

const std::string k58(58, 'A');
const std::string k12(12, 'B');

class PrintTextSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(PrintTextSplit, GivesTheExpectedLines) {
  EXPECT_EQ(writers::PrintTextLines(GetParam().text), GetParam().expected);
}

// Positions count from 0 and include the prefix, which takes 0 to 6, so 58 letters end at 64. In
// LastSpaceBeforeLimit the usable space is at 11; the rest, prefixed again, has its space at 61
// and breaks there. SpaceRightAfterPrefix breaks at 7 and leaves a line without text. NulsDropped
// passes the length 4 because a plain literal would end at its first NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintTextSplit,
    testing::Values(SplitCase{"Single", "HELLO", {"PPRINT/HELLO"}}, SplitCase{"Empty", "", {"PPRINT/"}},
                    SplitCase{"TwoLines", "A\nB", {"PPRINT/A", "PPRINT/B"}},
                    SplitCase{"CrLfLikeLf", "A\r\nB", {"PPRINT/A", "PPRINT/B"}},
                    SplitCase{"TrailingFeed", "A\n", {"PPRINT/A", "PPRINT/"}},
                    SplitCase{"NulsDropped", std::string("A\0B\0", 4), {"PPRINT/AB"}},
                    SplitCase{"LoneCrDropped", "A\rB", {"PPRINT/AB"}},
                    // 7 + 58 = 65 characters stay one line; one more breaks.
                    SplitCase{"ExactlySixtyFive", k58, {"PPRINT/" + k58}},
                    SplitCase{"SeventyLettersHardBreak", k58 + k12, {"PPRINT/" + k58, "PPRINT/" + k12}},
                    // The space at position 65 is the break point and disappears.
                    SplitCase{"SpaceAtSixtyFive", k58 + " " + k12, {"PPRINT/" + k58, "PPRINT/" + k12}},
                    // The space at 66 is too late, so the break falls at the earlier
                    // space after WORD; the continued rest is broken again.
                    SplitCase{"LastSpaceBeforeLimit",
                              "WORD " + std::string(54, 'C') + " " + std::string(20, 'D'),
                              {"PPRINT/WORD", "PPRINT/" + std::string(54, 'C'), "PPRINT/" + std::string(20, 'D')}},
                    SplitCase{"SpaceAfterLimitIgnored",
                              std::string(59, 'E') + " F",
                              {"PPRINT/" + std::string(58, 'E'), "PPRINT/E F"}},
                    SplitCase{"SpaceRightAfterPrefix",
                              " " + std::string(70, 'G'),
                              {"PPRINT/", "PPRINT/" + std::string(58, 'G'), "PPRINT/" + std::string(12, 'G')}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(PrintTextSplitLimit, TakesAtMost512Lines) {
  std::string text;
  // Lines count from 0 here, so the 512th holds 511 and the numbers 512 to 599 are cut off.
  for (int i = 0; i < 600; ++i) text += std::to_string(i) + "\n";
  const Lines lines = writers::PrintTextLines(text);
  ASSERT_EQ(lines.size(), 512u);
  EXPECT_EQ(lines.back(), "PPRINT/511");
}

TEST(PrintTextSplitLimit, The512thFeedDropsWhatFollowsIt) {
  const Lines exactly = writers::PrintTextLines(std::string(512, '\n') + "LOST");
  ASSERT_EQ(exactly.size(), 512u);
  EXPECT_EQ(exactly.back(), "PPRINT/");
  const Lines below = writers::PrintTextLines(std::string(511, '\n') + "KEPT");
  ASSERT_EQ(below.size(), 512u);
  EXPECT_EQ(below.back(), "PPRINT/KEPT");
}

TEST(PrintTextSplitLimit, EveryLineFitsTheTextWidth) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += (i % 7 == 0 ? ' ' : static_cast<char>('a' + i % 26));
  for (const std::string& line : writers::PrintTextLines(text)) {
    EXPECT_LE(line.size(), writers::kPrintLineMax);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(line.rfind("PPRINT/", 0), 0u);
  }
}

TEST(WritePrintText, OneLineIsFramedByDisplayNext) {
  auxtest::WriterHarness harness;
  writers::WritePrintText(harness.out(), "HELLO");
  EXPECT_EQ(harness.Text(), testsupport::CrLf({"DISPLY/NEXT", "PPRINT/HELLO"}));
}

TEST(WritePrintText, SeveralLinesAreFramedByDisplayOnAndOff) {
  auxtest::WriterHarness harness;
  writers::WritePrintText(harness.out(), "A\nB");
  EXPECT_EQ(harness.Text(), testsupport::CrLf({"DISPLY/ON", "PPRINT/A", "PPRINT/B", "DISPLY/OFF"}));
}

TEST(WritePrintText, ALongLineBrokenInTwoCountsAsSeveral) {
  auxtest::WriterHarness harness;
  // These 70 letters hold no feed, so the framing has to go by the lines after splitting, not by
  // those of the input.
  writers::WritePrintText(harness.out(), k58 + k12);
  EXPECT_EQ(harness.Text(), testsupport::CrLf({"DISPLY/ON", "PPRINT/" + k58, "PPRINT/" + k12, "DISPLY/OFF"}));
}

}  // namespace

}  // namespace quorlan
