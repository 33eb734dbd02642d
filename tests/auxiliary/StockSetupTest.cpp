/*
 * Checks the SET/ statements that writers::WriteStockSetup produces from a StockSetupRecord. In
 * these records kind selects STOCK, FIXTUR or PART, and shape selects a box, a cylinder or an STL
 * file whose path follows in REMARK/ lines. Each test fills a record, writes it into a fresh
 * WriterHarness and compares the complete text, so an extra or missing line fails too. Values
 * outside the known kinds and shapes are covered at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/auxiliary/AuxiliaryHarness.h"
#include "tests/support/TestSupport.h"
#include "writers/auxiliary/StockSetup.h"

namespace quorlan {

namespace {

using testsupport::CrLf;

// Repeats the alphabet, so a lost, doubled or shifted character at a chunk border shows up. A
// shorter path is the beginning of a longer one, which lets the expected chunks be cut out with
// substr.
std::string Path(std::size_t length) {
  std::string path;
  for (std::size_t i = 0; i < length; ++i) path.push_back(static_cast<char>('a' + i % 26));
  return path;
}

struct PathCase {
  const char* name;
  std::size_t length;
  std::vector<std::string> lines;
};

class StockPath : public testing::TestWithParam<PathCase> {};

TEST_P(StockPath, IsChunkedBy49) {
  auxtest::WriterHarness harness;
  writers::StockSetupRecord record;
  record.kind = 1;
  record.shape = 3;
  record.fileName = Path(GetParam().length);
  writers::WriteStockSetup(harness.out(), 4, record);
  std::vector<std::string> lines{"SET/STOCK,STL"};
  lines.insert(lines.end(), GetParam().lines.begin(), GetParam().lines.end());
  EXPECT_EQ(harness.Text(), CrLf(lines));
}

const std::string k49 = Path(49);

// A full chunk of 49 gets a plus sign and is followed by another line, even when nothing is left:
// 48 characters give one line, 49 give two, the second without path text. For 100 the chunks hold
// 49, 49 and 2 characters.
INSTANTIATE_TEST_SUITE_P(
    Lengths, StockPath,
    testing::Values(PathCase{"Empty", 0, {"REMARK/STOCKSTL:"}},
                    PathCase{"FortyEight", 48, {"REMARK/STOCKSTL:" + Path(48)}},
                    PathCase{"FortyNine", 49, {"REMARK/STOCKSTL:" + k49 + "+", "REMARK/STOCKSTL:"}},
                    PathCase{"Hundred",
                             100,
                             {"REMARK/STOCKSTL:" + k49 + "+", "REMARK/STOCKSTL:" + Path(98).substr(49) + "+",
                              "REMARK/STOCKSTL:" + Path(100).substr(98)}}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(StockSetup, AFixturePathLineOf67IsBrokenAt66) {
  auxtest::WriterHarness harness;
  writers::StockSetupRecord record;
  record.kind = 2;
  record.shape = 3;
  record.fileName = k49;
  writers::WriteStockSetup(harness.out(), 4, record);
  const std::string full = "REMARK/FIXTURSTL:" + k49 + "+";
  // The prefix has 17 characters, the chunk 49 and the plus sign 1. The stock prefix is one
  // shorter, so the same chunk makes 66 there and stays whole. Here 65 characters and a $ fill the
  // first line, and the last path letter moves down with the plus sign.
  ASSERT_EQ(full.size(), 67u);
  EXPECT_EQ(harness.Text(), CrLf({"SET/FIXTUR,STL", full.substr(0, 65) + "$", full.substr(65), "REMARK/FIXTURSTL:"}));
}

TEST(StockSetup, APartPathFollowsTheStockPattern) {
  auxtest::WriterHarness harness;
  writers::StockSetupRecord record;
  record.kind = 3;
  record.shape = 3;
  record.fileName = Path(50);
  writers::WriteStockSetup(harness.out(), 4, record);
  // Character 49 of the path, counted from 0, is x because 49 % 26 is 23.
  EXPECT_EQ(harness.Text(), CrLf({"SET/PART,STL", "REMARK/PARTSTL:" + k49 + "+", "REMARK/PARTSTL:x"}));
}

TEST(StockSetup, ShapesBoxAndCylinder) {
  auxtest::WriterHarness harness;
  writers::StockSetupRecord box{1, 1, {0, 0, -1, 4, 3, 0}, 0, 0, ""};
  // The radius 1.5 is written as the diameter 3. Only the first three box values are used, as the
  // origin; the nines must not appear.
  writers::StockSetupRecord cylinder{2, 2, {0, 0, -2, 9, 9, 9}, 1.5f, 2, ""};
  // At 10 digits the float nearest to 0.1 shows its rounding error, which proves that the second
  // argument sets the precision.
  writers::StockSetupRecord part{3, 1, {0.1f, 0, 0, 1, 1, 1}, 0, 0, ""};
  writers::WriteStockSetup(harness.out(), 4, box);
  writers::WriteStockSetup(harness.out(), 4, cylinder);
  writers::WriteStockSetup(harness.out(), 10, part);
  EXPECT_EQ(harness.Text(), CrLf({"SET/STOCK,BOX,0,0,-1,4,3,0", "SET/FIXTUR,DIAMTR,3,LENGTH,2,ORIGIN,0,0,-2",
                                  "SET/PART,BOX,0.1000000015,0,0,1,1,1"}));
}

TEST(StockSetup, UnknownShapeWritesTheKeywordAlone) {
  auxtest::WriterHarness harness;
  // Shapes 0 and 4 lie just outside the known range 1 to 3. The file name is filled in to show
  // that it is not written for them.
  writers::WriteStockSetup(harness.out(), 4, writers::StockSetupRecord{1, 0, {}, 0, 0, "ignored.stl"});
  writers::WriteStockSetup(harness.out(), 4, writers::StockSetupRecord{2, 4, {}, 0, 0, "ignored.stl"});
  EXPECT_EQ(harness.Text(), CrLf({"SET/STOCK,", "SET/FIXTUR,"}));
}

TEST(StockSetup, UnknownKindFailsBeforeWriting) {
  for (std::int32_t kind : {0, 4, -1}) {
    auxtest::WriterHarness harness;
    try {
      writers::WriteStockSetup(harness.out(), 4, writers::StockSetupRecord{kind, 3, {}, 0, 0, "x.stl"});
      ADD_FAILURE() << "kind " << kind << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Invalid stock record encountered");
    }
    // Checked after the exception, so a keyword written before the kind was tested would be found
    // here.
    EXPECT_EQ(harness.Text(), "");
  }
}

}  // namespace

}  // namespace quorlan
