// The reader's one file position: header check, record framing, the payload
// reads with their length checks, peeking and finding records.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "inc/IncErrors.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

using inc::IncReader;

// Returns a vector that owns the bytes. The readers below are given views, so each test keeps the
// vector in a named variable for as long as it reads.
std::vector<std::uint8_t> Bytes(const std::string& incasm) { return incasm::Assemble(incasm); }

// The magic is the 16-bit value 0xE6E7, stored low byte first as E7 E6 and equal to -6425 when
// signed; -6426 is thus off by one. The version must be exactly 302, with its neighbours 301 and
// 303 refused. A file of 93 bytes fails although magic and version are in place, because the full
// header has to be present.
TEST(IncReaderHeader, AcceptsOnlyTheRightMagicAndVersionInAFull94Bytes) {
  struct Case {
    const char* header;
    bool accepted;
  };
  const Case cases[] = {
      {"header", true},
      {"header magic=0xE6E7", true},  // the same two bytes E7 E6
      {"header version=301", false},
      {"header version=303", false},
      {"header magic=-6426", false},
      {"header magic=0xE7E6", false},  // bytes swapped
      {"header size=93", false},
      {"header size=4", false},
      {"header size=0", false},
      {"header size=100", true},  // the bytes after 94 are records, not header
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> file = Bytes(c.header);
    IncReader reader(file);
    EXPECT_EQ(reader.CheckHeader(), c.accepted) << c.header;
  }
  const std::vector<std::uint8_t> file = Bytes("header\nrecord Stop");
  IncReader reader(file);
  ASSERT_TRUE(reader.CheckHeader());
  // A successful check leaves the position behind the header, ready for the first record's type
  // byte. The length of 96 is the header plus a Stop record of two bytes without payload.
  EXPECT_EQ(reader.Position(), 94u);
  EXPECT_EQ(reader.Length(), 96u);
}

// The length byte counts 16-bit words: 0x06 means 12 bytes, and 0xFF means 510, the longest
// payload a record can have. The 16 bytes here are one complete record of 2 + 12 bytes and the two
// leading bytes of another.
TEST(IncReaderRecords, ReadsTypeAndLengthInBytesUntilTheEnd) {
  const std::vector<std::uint8_t> bytes = {0x01, 0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFA, 0xFF};
  IncReader reader(bytes);
  auto first = reader.ReadRecordHeader();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->type, 1);
  EXPECT_EQ(first->lengthBytes, 12u);
  EXPECT_EQ(reader.ReadFixedPayload(first->lengthBytes, 12).size(), 12u);
  auto second = reader.ReadRecordHeader();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->type, 250);
  EXPECT_EQ(second->lengthBytes, 510u);
  // None of the 510 announced bytes exist. The position is already at the end of the file, so the
  // next request for a record gets an empty answer and no second exception.
  EXPECT_THROW(reader.ReadWholePayload(second->lengthBytes), inc::FormatError);
  EXPECT_FALSE(reader.ReadRecordHeader()) << "the end of the file at a type byte is the normal end";
}

// Ending after a complete record is normal, but ending between type and length is an error with
// its own message. FindRecord is more lenient and takes such a lone type byte as an empty record.
TEST(IncReaderRecords, ATypeByteWithoutItsLengthByteIsAFormatError) {
  const std::vector<std::uint8_t> bytes = {0x82};
  IncReader reader(bytes);
  try {
    reader.ReadRecordHeader();
    // Reached if nothing was thrown; without it, a reader that accepts the lone byte would pass
    // this test unnoticed.
    FAIL();
  } catch (const inc::FormatError& e) {
    EXPECT_STREQ(e.what(), "Ungültiges Format beim Lesen der INC Einträge vorgefunden!");
  }
}

TEST(IncReaderRecords, PeekAnswersTheNextTypeWithoutMovingAndMinusOneAtTheEnd) {
  const std::vector<std::uint8_t> bytes = {0xD2, 0x00, 0xFF};
  IncReader reader(bytes);
  EXPECT_EQ(reader.PeekRecordType(), 210);
  EXPECT_EQ(reader.Position(), 0u);
  reader.SeekTo(2);
  // 255 is a possible type byte and must stay distinct from the -1 for the end, which it would not
  // if the byte were read as signed.
  EXPECT_EQ(reader.PeekRecordType(), 255);
  reader.Skip(1);
  EXPECT_EQ(reader.PeekRecordType(), -1);
  EXPECT_EQ(reader.Position(), 3u);
}

// Two conditions must hold: the record's stated length equals the required one, and that many
// bytes are left. 14 for 12 fails although enough bytes follow, and 12 for 12 fails when 11 are
// left. On failure the fixed read throws, while the checked read returns an empty result and
// leaves the reaction to its caller.
TEST(IncReaderPayloads, FixedAndCheckedReadsDemandTheExactLength) {
  // Header says 14 bytes, the type needs 12; then a record cut off.
  const std::vector<std::uint8_t> bytes(14, 0);
  struct Case {
    std::uint32_t lengthBytes, requiredBytes;
    std::size_t available;
    bool ok;
  };
  const Case cases[] = {
      {12, 12, 14, true}, {14, 12, 14, false}, {10, 12, 14, false}, {12, 12, 11, false}, {0, 0, 0, true}};
  for (const Case& c : cases) {
    // A view of the first few bytes acts as a file cut off at that point. The checked read below
    // gets a reader of its own, since this one has moved.
    IncReader fixed(inc::Bytes(bytes).first(c.available));
    if (c.ok) {
      EXPECT_EQ(fixed.ReadFixedPayload(c.lengthBytes, c.requiredBytes).size(), c.requiredBytes);
      EXPECT_EQ(fixed.Position(), c.requiredBytes);
    } else {
      try {
        fixed.ReadFixedPayload(c.lengthBytes, c.requiredBytes);
        ADD_FAILURE() << c.lengthBytes << " " << c.requiredBytes << " " << c.available;
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid INC record encountered");
        // The message alone does not settle the type. Callers that catch FormatError separately
        // must not receive this exception there.
        EXPECT_EQ(dynamic_cast<const inc::FormatError*>(&e), nullptr) << "not message 104";
      }
    }
    IncReader checked(inc::Bytes(bytes).first(c.available));
    EXPECT_EQ(checked.ReadCheckedPayload(c.lengthBytes, c.requiredBytes).has_value(), c.ok);
  }
}

// Reads past the end return what is left: after three of five bytes, a request for eight yields
// two, and the next one yields none. Callers that need a full payload have to compare sizes
// themselves.
TEST(IncReaderPayloads, ReadsAndSkipsStopAtTheEnd) {
  const std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5};
  IncReader reader(bytes);
  inc::Payload read = reader.ReadPayload(3);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read.span()[2], 3);
  read = reader.ReadPayload(8);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.span()[1], 5);
  EXPECT_TRUE(reader.ReadPayload(8).empty());
  reader.SeekTo(1);
  reader.Skip(1000);
  EXPECT_TRUE(reader.AtEnd());
  reader.SeekTo(~std::uint64_t{0});
  EXPECT_EQ(reader.Position(), 5u);
  // From position 5, adding the largest 64-bit number would wrap round to 4. The skip must
  // therefore be limited by the bytes remaining and not by a sum computed first.
  reader.Skip(~std::uint64_t{0});
  EXPECT_EQ(reader.Position(), 5u);
}

// Without a header the records start at bytes 0, 4, 10 and 208. The flag decides where a
// successful search leaves the position: true puts it back, false leaves it behind the record
// found. A search without result puts it back in both cases, which is why the second CuttingFeed
// can still be found after the failed search for PlungeFeed.
TEST(IncReaderFind, FindsTheTypeRestoringOrMovingOnAndPutsBackWhenNoneFollows) {
  const std::vector<std::uint8_t> file = Bytes(
      "record 250 hex:0102\n"
      "record CuttingFeed f32:12.5\n"
      "record ToolChange i32:7 zeros:192\n"
      "record CuttingFeed f32:99\n");
  IncReader reader(file);
  auto found = reader.FindRecord(inc::type::ToolChange, true);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->size(), 196u);
  EXPECT_EQ(inc::I32(*found, 0), 7);
  EXPECT_EQ(reader.Position(), 0u) << "restored";

  found = reader.FindRecord(inc::type::CuttingFeed, false);
  ASSERT_TRUE(found);
  EXPECT_EQ(inc::F32(*found, 0), 12.5f);
  EXPECT_EQ(reader.Position(), 4u + 6u) << "after the found record";

  EXPECT_FALSE(reader.FindRecord(inc::type::PlungeFeed, false));
  EXPECT_EQ(reader.Position(), 10u) << "put back when the file ends first";
  EXPECT_EQ(inc::F32(*reader.FindRecord(inc::type::CuttingFeed, false), 0), 99.0f);
  EXPECT_FALSE(reader.FindRecord(inc::type::CuttingFeed, true));
}

// The first record is complete with four payload bytes, and the last byte is a type without a
// length. In the second file the length byte 0x10 announces 32 bytes, of which two exist, and the
// result has size 2.
TEST(IncReaderFind, ACutOffRecordAtTheEndIsNotReadPastTheFile) {
  // A found record answers the bytes present; a type byte alone is read as a
  // record of length 0.
  const std::vector<std::uint8_t> bytes = {0xCC, 0x02, 0x00, 0x00, 0x80, 0x3F, 0xCC};
  IncReader reader(bytes);
  auto found = reader.FindRecord(0xCC, false);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->size(), 4u);
  found = reader.FindRecord(0xCC, false);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->size(), 0u);
  EXPECT_TRUE(reader.AtEnd());
  const std::vector<std::uint8_t> cut = {0xCC, 0x10, 1, 2};
  IncReader cutReader(cut);
  EXPECT_EQ(cutReader.FindRecord(0xCC, true)->size(), 2u);
}

}  // namespace

}  // namespace quorlan
