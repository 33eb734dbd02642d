/*
 * Assembles one motion or feed statement at a time and checks the record it becomes: the type
 * byte, the length byte and the payload values. AssembleOne puts a header before the statement and
 * strips it again, so payload offsets in the tests count from the record's third byte.
 */
#include <gtest/gtest.h>

#include <vector>

#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

/// The one record after the header: type, length byte, payload.
struct Record {
  std::uint8_t type, lengthWords;
  std::vector<std::uint8_t> payload;
};

Record AssembleOne(const std::string& line) {
  const std::vector<std::uint8_t> bytes = incasm::Assemble("header\n" + line + "\n");
  const std::size_t at = inc::kHeaderBytes;
  // The payload is whatever follows the two leading bytes, not what the length byte claims, so the
  // size checks also catch extra bytes.
  return {bytes.at(at), bytes.at(at + 1), std::vector<std::uint8_t>(bytes.begin() + at + 2, bytes.end())};
}

TEST(MotionForms, MovesPutPointThenVectors) {
  const Record r = AssembleOne("PlungePointAxisNormal 1 2 3 axis=4,5,6 normal=7,8,9");
  EXPECT_EQ(r.type, inc::type::PlungePointAxisNormal);
  // The length byte counts 16-bit words: nine 4-byte floats are 36 bytes, hence 18.
  EXPECT_EQ(r.lengthWords, 18);
  ASSERT_EQ(r.payload.size(), 36u);
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(inc::F32(r.payload, 4 * i), static_cast<float>(i + 1));
  const Record normal = AssembleOne("FeedPointNormal 1 2 3");  // the vector defaults to 0,0,1
  EXPECT_EQ(normal.payload.size(), 24u);
  EXPECT_EQ(inc::F32(normal.payload, 20), 1.0f);
}

TEST(MotionForms, ArcKeepsTheAxisAsWritten) {
  const Record r = AssembleOne("ArcCW center=1,2,3 axis=0,0,1 end=4,5,6 radius=2.5");
  EXPECT_EQ(r.type, inc::type::ArcCW);
  ASSERT_EQ(r.payload.size(), 40u);
  // Center, axis and end take 12 bytes each, so 20 is the axis's z, 32 the end's z and 36 the
  // radius.
  EXPECT_EQ(inc::F32(r.payload, 20), 1.0f);  // negated only when read
  EXPECT_EQ(inc::F32(r.payload, 32), 6.0f);
  EXPECT_EQ(inc::F32(r.payload, 36), 2.5f);
}

TEST(MotionForms, RotaryAxisAndFeeds) {
  const Record rotary = AssembleOne("RotaryAxis kind=3 point=1,2,3 direction=0,1,0");
  ASSERT_EQ(rotary.payload.size(), 52u);
  // The kind sits at byte 2, then six doubles follow: the point at 4, 12 and 20, the direction at
  // 28, 36 and 44, ending at 52.
  EXPECT_EQ(inc::I16(rotary.payload, 2), 3);
  EXPECT_EQ(inc::F64(rotary.payload, 4), 1.0);
  EXPECT_EQ(inc::F64(rotary.payload, 20), 3.0);
  EXPECT_EQ(inc::F64(rotary.payload, 36), 1.0);
  const Record high = AssembleOne("HighFeed 100.5");
  EXPECT_EQ(high.payload.size(), 8u);
  EXPECT_EQ(inc::F64(high.payload, 0), 100.5);
  const Record multax = AssembleOne("MultaxOff");
  EXPECT_EQ(multax.type, inc::type::MultaxOff);
  EXPECT_EQ(multax.lengthWords, 0);
}

TEST(MotionForms, VectorsNeedThreeNumbers) {
  EXPECT_THROW(AssembleOne("FeedPointAxis 1 2 3 axis=0,1"), incasm::AssembleError);
  EXPECT_THROW(AssembleOne("FeedPoint 1 2"), incasm::AssembleError);
}

}  // namespace

}  // namespace quorlan
