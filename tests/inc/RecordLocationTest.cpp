// Where the reader is: the record taken last, counted in file order, with
// the length fault its payload read found.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "inc/ConsumingReads.h"
#include "inc/IncErrors.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

using inc::IncReader;
using inc::LengthFault;
using inc::RecordLocation;
using Kind = LengthFault::Kind;

// Locations read as offset, count, type and fault. The header fills bytes 0 to 93, Stop takes two
// bytes at 94, FeedPoint takes 2 + 12 at 96, and type 250 starts at 110.
TEST(RecordLocation, TheHeaderIsRecordZeroAndEachRecordTakenCountsOnce) {
  const std::vector<std::uint8_t> file = incasm::Assemble("header\nStop\nFeedPoint 1 2 3\nrecord 250 hex:0102");
  IncReader reader(file);
  ASSERT_TRUE(reader.CheckHeader());
  EXPECT_EQ(reader.LastRecord(), (RecordLocation{0, 0, 0, std::nullopt}));
  ASSERT_TRUE(reader.ReadRecordHeader());
  EXPECT_EQ(reader.LastRecord(), (RecordLocation{94, 1, inc::type::Stop, std::nullopt}));
  const auto feed = reader.ReadRecordHeader();
  // The payload has to be read before the next header, or that header would be taken from byte 98,
  // inside the FeedPoint.
  reader.ReadFixedPayload(feed->lengthBytes, 12);
  EXPECT_EQ(reader.LastRecord(), (RecordLocation{96, 2, inc::type::FeedPoint, std::nullopt}));
  const auto unknown = reader.ReadRecordHeader();
  reader.ReadWholePayload(unknown->lengthBytes);
  EXPECT_EQ(reader.LastRecord(), (RecordLocation{110, 3, 250, std::nullopt}));
  // The end of the file gives an empty result instead of an exception, and the failed read leaves
  // the count at three.
  EXPECT_FALSE(reader.ReadRecordHeader());
  EXPECT_EQ(reader.RecordsRead(), 3u);
  EXPECT_EQ(reader.RecordsByType()[inc::type::FeedPoint], 1u);
  EXPECT_EQ(reader.RecordsByType()[250], 1u);
}

// A fault holds the kind, then the bytes found, then the bytes expected. Twelve announced bytes
// with five dropped give CutOff 7 of 12, while fourteen complete bytes against a required twelve
// give WrongLength.
TEST(RecordLocation, PayloadReadsNoteTheirLengthFault) {
  const struct {
    const char* incasm;
    std::size_t dropped;
    std::uint32_t required;  // 0: read whole
    LengthFault fault;
  } cases[] = {
      {"header\nrecord FeedPoint zeros:14", 0, 12, {Kind::WrongLength, 14, 12}},
      {"header\nrecord FeedPoint zeros:12", 5, 12, {Kind::CutOff, 7, 12}},
      {"header\nrecord 250 zeros:10", 4, 0, {Kind::CutOff, 6, 10}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> file = incasm::Assemble(c.incasm);
    // The cut comes after assembly, so the length byte still announces the full payload.
    file.resize(file.size() - c.dropped);
    IncReader reader(file);
    ASSERT_TRUE(reader.CheckHeader());
    const auto header = reader.ReadRecordHeader();
    // The checked read reports a fault through its result and the whole read throws, yet both must
    // leave the fault in LastRecord.
    if (c.required != 0)
      EXPECT_FALSE(reader.ReadCheckedPayload(header->lengthBytes, c.required)) << c.incasm;
    else
      EXPECT_THROW(reader.ReadWholePayload(header->lengthBytes), inc::FormatError) << c.incasm;
    EXPECT_EQ(reader.LastRecord().offset, 94u) << c.incasm;
    EXPECT_EQ(reader.LastRecord().length, c.fault) << c.incasm;
  }
  // 85 is hexadecimal for 133. The lone type byte is counted and located even though reading its
  // header throws.
  const std::vector<std::uint8_t> typeOnly = incasm::Assemble("header\nraw 85");
  IncReader reader(typeOnly);
  ASSERT_TRUE(reader.CheckHeader());
  EXPECT_THROW(reader.ReadRecordHeader(), inc::FormatError);
  EXPECT_EQ(reader.LastRecord(), (RecordLocation{94, 1, 133, LengthFault{Kind::NoLengthByte, 0, 0}}));
}

// The second argument of FindRecord says whether the reader comes back. Stop lies at 94, type 250
// at 96 and CuttingFeed at 98.
TEST(RecordLocation, AConsumingFindTakesItsRecordAndAFindThatComesBackTakesNone) {
  const std::vector<std::uint8_t> file = incasm::Assemble("header\nStop\nrecord 250\nrecord CuttingFeed f32:5");
  IncReader reader(file);
  ASSERT_TRUE(reader.CheckHeader());
  ASSERT_TRUE(reader.FindRecord(inc::type::CuttingFeed, true));
  EXPECT_EQ(reader.RecordsRead(), 0u);
  // A search that finds nothing takes no record even when it was asked to consume, so the next
  // find still starts at the Stop.
  EXPECT_FALSE(reader.FindRecord(inc::type::ToolChange, false));
  EXPECT_EQ(reader.RecordsRead(), 0u);
  ASSERT_TRUE(reader.FindRecord(inc::type::CuttingFeed, false));
  EXPECT_EQ(reader.RecordsRead(), 3u) << "the records passed over were taken too";
  EXPECT_EQ(reader.LastRecord(), (RecordLocation{98, 3, inc::type::CuttingFeed, std::nullopt}));
  EXPECT_EQ(reader.RecordsByType()[inc::type::Stop], 1u);
}

// A location attached later, for example by an outer handler, must not replace the one nearest to
// the fault.
TEST(RecordLocation, TheErrorKeepsTheFirstLocationAttached) {
  inc::FormatError error;
  EXPECT_FALSE(error.location());
  error.Locate({100, 3, 1, std::nullopt});
  error.Locate({200, 4, 2, std::nullopt});
  EXPECT_EQ(error.location()->offset, 100u);
  EXPECT_STREQ(error.what(), inc::kMessage104);
}

}  // namespace

}  // namespace quorlan
