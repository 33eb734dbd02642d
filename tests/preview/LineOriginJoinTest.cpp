// Records paired with display moves by line, whichever of the two comes
// first, with lines of no record answered as none and rows let go once the
// lines have passed.

#include <gtest/gtest.h>

#include "tools/preview/model/LineOriginJoin.h"

namespace quorlan {

namespace {

using preview::LineOriginJoin;

context::RecordOrigin Origin(std::uint64_t offset, std::uint64_t number, std::uint8_t type) {
  return {offset, number, type};
}

TEST(LineOriginJoin, RowsBeforeAndAfterTheirNeeds) {
  LineOriginJoin join;
  join.LinesWritten(Origin(100, 2, 199), 4, 4);  // lines 4 to 7
  join.Need(5);                                  // its row is there already
  join.Need(9);                                  // the record being handled reports later
  join.LinesWritten(Origin(300, 3, 1), 8, 3);    // lines 8 to 10
  join.Need(10);
  join.Need(12);  // a line of no record before the next row
  join.LinesWritten(Origin(330, 5, 0), 13, 1);
  join.Finish();
  const preview::DisplayOrigins& o = join.origins();
  EXPECT_EQ(o.offsets, (std::vector<double>{100, 300, 300, 0}));
  EXPECT_EQ(o.numbers, (std::vector<double>{2, 3, 3, 0}));
  EXPECT_EQ(o.types, (std::vector<std::uint8_t>{199, 1, 1, 0}));
}

TEST(LineOriginJoin, NeedsLeftAtTheEndHaveNoRecord) {
  LineOriginJoin join;
  join.Need(1);
  join.Need(2);
  join.Finish();
  EXPECT_EQ(join.origins().numbers, (std::vector<double>{0, 0}));
}

TEST(LineOriginJoin, RowsGoOnceTheirLinesHavePassed) {
  LineOriginJoin join;
  for (std::uint64_t record = 1; record <= 100000; ++record) {
    join.LinesWritten(Origin(record * 10, record, 1), 2 * record, 2);
    if (record % 1000 == 0) join.Need(2 * record);
    if (record > 25) join.Passed(2 * record - 50);  // the reader trails the writer by a few lines
  }
  join.Finish();
  ASSERT_EQ(join.origins().numbers.size(), 100u);
  EXPECT_EQ(join.origins().numbers[0], 1000);
  EXPECT_EQ(join.origins().numbers[99], 100000);
  EXPECT_LE(join.mostRowsHeld(), 30u);
}

}  // namespace

}  // namespace quorlan
