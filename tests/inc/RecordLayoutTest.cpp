// The type table, the little-endian field readers, and the part-name scan
// that the opening statements rely on.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/LookaheadScans.h"
#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

using inc::PayloadCheck;

// The length belongs to the check beside it. Fixed and Checked kinds have a positive length here,
// the Text and None kinds have 0, and ScanOnly kinds can have either: 8 for Thickness2, 0 for
// ToolText.
TEST(RecordTypes, TableGivesLengthAndCheckOfEachKind) {
  struct Case {
    int code;
    const char* name;
    int payloadBytes;
    PayloadCheck check;
  };
  const Case cases[] = {
      {0, "RapidPoint", 12, PayloadCheck::Fixed},
      {4, "WireSettings", 40, PayloadCheck::Checked},
      {8, "ToolDefinition", 196, PayloadCheck::Fixed},
      {10, "LatheToolDefinition", 176, PayloadCheck::Fixed},
      {53, "WireThread", 0, PayloadCheck::None},
      {60, "Thickness2", 8, PayloadCheck::ScanOnly},
      {81, "CycleParameters", 34, PayloadCheck::Checked},
      {84, "ThreadCycle", 42, PayloadCheck::Checked},
      {100, "RapidPointAxis", 24, PayloadCheck::Checked},
      {101, "FeedPointAxis", 24, PayloadCheck::Fixed},
      {207, "RotaryAxis", 52, PayloadCheck::Checked},
      {210, "PrintText", 0, PayloadCheck::Text},
      {214, "ToolText", 0, PayloadCheck::ScanOnly},
      {230, "StockSetup", 296, PayloadCheck::Fixed},
      {239, "StockSetupExtended", 432, PayloadCheck::Fixed},
      {244, "Text", 0, PayloadCheck::ScanOnly},
      {245, "TurningCycleData", 128, PayloadCheck::Variable},
      {248, "ShapeEnd", 0, PayloadCheck::None},
  };
  for (const Case& c : cases) {
    const inc::RecordTypeInfo& info = inc::RecordType(static_cast<std::uint8_t>(c.code));
    EXPECT_EQ(info.name, c.name) << c.code;
    EXPECT_EQ(info.payloadBytes, c.payloadBytes) << c.code;
    EXPECT_EQ(info.check, c.check) << c.code;
    // Looking the name up must lead back to the same code, so a name used twice in the table would
    // show here if one of its codes is listed.
    EXPECT_EQ(inc::RecordCodeByName(c.name), c.code);
  }
  // These codes are gaps between the known ones. They still get an entry, marked Unknown, so any
  // byte from a file can be looked up without a range check first.
  for (int code : {5, 6, 18, 19, 23, 58, 62, 86, 99, 200, 209, 212, 229, 240, 246, 249, 255})
    EXPECT_EQ(inc::RecordType(static_cast<std::uint8_t>(code)).check, PayloadCheck::Unknown) << code;
  EXPECT_FALSE(inc::RecordCodeByName("NoSuchRecord"));
}

// The markers fill 223 to 228 and 231 to 236, in pairs of start and end. The two codes between
// them break the run: 229 is unknown and 230 is StockSetup, a record with a layout of its own. A
// name computed from a single offset would be wrong for the second group.
TEST(RecordTypes, EventMarkersCarryTheirNamesAnd229And230AreNone) {
  const char* names[] = {"LDIN_S", "LDIN_E", "LOUT_S", "LOUT_E", "ZLVL_S", "ZLVL_E"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(inc::EventMarkerName(static_cast<std::uint8_t>(223 + i)), names[i]);
  const char* later[] = {"SSTP_S", "SSTP_E", "RTCT_S", "RTCT_E", "PLNG_S", "PLNG_E"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(inc::EventMarkerName(static_cast<std::uint8_t>(231 + i)), later[i]);
  // An empty name is the answer for a code that is no marker, and not an error.
  EXPECT_EQ(inc::EventMarkerName(229), "");
  EXPECT_EQ(inc::EventMarkerName(230), "");
  EXPECT_EQ(inc::RecordType(229).check, PayloadCheck::Unknown);
  EXPECT_EQ(inc::RecordType(233).check, PayloadCheck::None);
}

// The leading 0xAA moves the fields to odd offsets, so the readers have to put values together
// byte by byte and cannot rely on alignment. At offset 3 the bytes 2E 01 make 0x012E, which is
// 302; at offset 5 the bytes 00 00 80 BF make 0xBF800000, which is -1.0.
TEST(ByteFields, ReadLittleEndianAtOddOffsets) {
  const std::vector<std::uint8_t> bytes = {0xAA, 0xE7, 0xE6, 0x2E, 0x01, 0x00, 0x00, 0x80, 0xBF, 0xFF};
  const inc::Bytes b(bytes);
  EXPECT_EQ(inc::I16(b, 1), -6425);
  EXPECT_EQ(inc::U16(b, 1), 0xE6E7);
  EXPECT_EQ(inc::I16(b, 3), 302);
  EXPECT_EQ(inc::F32(b, 5), -1.0f);
  // The same byte 0xFF is -1 signed and 255 unsigned.
  EXPECT_EQ(inc::I8(b, 9), -1);
  EXPECT_EQ(inc::U8(b, 9), 255);

  std::vector<std::uint8_t> out(7, 0);
  // The four bytes go to offsets 3 to 6 and end exactly at the end of the buffer, the last place
  // where the write still fits.
  inc::PutLE(std::span(out), 3, 0.5f);
  EXPECT_EQ(inc::F32(out, 3), 0.5f);
}

// Fields are read only from payloads framed to their layout's length, so a
// read or write past the end is a programming error: checked builds stop
// there, others read zero and write nothing.
TEST(ByteFields, AccessPastTheEndIsCaught) {
  // Both buffers are filled with values other than zero, so a zero result cannot have come from
  // the data and a stray write would be seen.
  const std::vector<std::uint8_t> bytes(10, 0xAA);
  std::vector<std::uint8_t> out(7, 0x11);
#if defined(QUORLAN_CHECKED)
  EXPECT_DEATH(inc::I32(bytes, 7), "expectation failed");  // needs bytes 7..10: one past the end
  EXPECT_DEATH(inc::U32(bytes, 1000), "expectation failed");
  EXPECT_DEATH(inc::PutLE(std::span(out), 5, std::int32_t{-1}), "expectation failed");
#else
  EXPECT_EQ(inc::I32(bytes, 7), 0);
  EXPECT_EQ(inc::U32(bytes, 1000), 0u);
  // The value would need bytes 5 to 8 of a buffer of seven. Bytes 5 and 6 exist, yet they must
  // stay as they were: a write that does not fit is dropped whole, not in part.
  inc::PutLE(std::span(out), 5, std::int32_t{-1});
  EXPECT_EQ(out, std::vector<std::uint8_t>(7, 0x11));
#endif
}

TEST(ByteFields, TextEndsAtTheFirstNulOrTheWidth) {
  // The length is given explicitly because a string built from the literal alone would end at the
  // NUL inside it.
  const std::string raw("AB\0CD", 5);
  const inc::Bytes b(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size());
  EXPECT_EQ(inc::ReadText(b, 0, 5), "AB");
  // A width of five from offset 3 reaches past the data, and the text ends with the two bytes that
  // exist. An offset wholly outside, such as 9, gives an empty text, and so does one that falls on
  // the NUL.
  EXPECT_EQ(inc::ReadText(b, 3, 5), "CD");
  EXPECT_EQ(inc::ReadText(b, 3, 1), "C");
  EXPECT_EQ(inc::ReadText(b, 9, 4), "");
  EXPECT_EQ(inc::ReadText(b, 2, 3), "");
}

// Assembles, scans from the given byte and checks on the way that the position was put back, so
// each test using it covers that too. The default start is 0 because these sources have no header
// line.
inc::PartTextScan Scan(const std::string& incasm, std::uint64_t from = 0) {
  const std::vector<std::uint8_t> file = incasm::Assemble(incasm);
  inc::IncReader reader(file);
  reader.SeekTo(from);
  inc::PartTextScan scan = inc::ScanPartText(reader);
  EXPECT_EQ(reader.Position(), from) << "the scan puts the position back";
  return scan;
}

// The second Text replaces the first and is cut at its NUL, which drops the junk. The third stands
// behind the tool change and must not count. The short change is 2 + 30 + 2 + 2 = 36 bytes, with
// the number at 0 and the units at 32.
TEST(ScanPartText, TheLastTextBeforeTheFirstToolChangeWins) {
  const inc::PartTextScan scan = Scan(
      "record Text text:\"FIRST\"\n"
      "record 250 hex:0102\n"
      "record Text text:\"BRACKET 12\\0junk\"\n"
      "record ToolChangeShort i16:-1 zeros:30 u16:0x0004 zeros:2\n"
      "record Text text:\"AFTER\"\n");
  EXPECT_EQ(scan.text, "BRACKET 12");
  EXPECT_EQ(scan.number, -1);
  EXPECT_EQ(scan.units, 1);
}

// Number 0 is also the answer when no tool change follows, so the optional units are what tells
// the two situations apart: empty without a change, 0 or 1 with one.
TEST(ScanPartText, UnitsAndNumberComeFromTheFirstToolChangeOfEitherForm) {
  struct Case {
    const char* incasm;
    std::int32_t number;
    std::optional<std::int32_t> units;
  };
  const Case cases[] = {
      {"", 0, std::nullopt},
      {"record 250 hex:0102", 0, std::nullopt},
      // ToolChangeShort: units are bit 2 of the uint16 at 32 only.
      {"record ToolChangeShort i16:42 zeros:30 u16:0x003B zeros:2", 42, 0},
      {"record ToolChangeShort i16:-2 zeros:30 u16:0x0004 zeros:2", -2, 1},
      // ToolChange: bit 0 of the int32 at 44; the number is the int32 at 48.
      {"record ToolChange zeros:44 i32:3 i32:77 zeros:144", 77, 1},
      {"record ToolChange zeros:44 i32:2 i32:-1 zeros:144\n"
       "record ToolChangeShort i16:5 zeros:30 u16:4 zeros:2",
       -1, 0},
  };
  for (const Case& c : cases) {
    const inc::PartTextScan scan = Scan(c.incasm);
    EXPECT_EQ(scan.number, c.number) << c.incasm;
    EXPECT_EQ(scan.units, c.units) << c.incasm;
    EXPECT_EQ(scan.text, "") << c.incasm;
  }
}

// The text passed in is the starting value of the result, and it comes back unchanged when no Text
// record follows. Records before the reader's position do not take part, so a scan that started at
// the beginning of the file would return SKIPPED.
TEST(ScanPartText, StartsWhereTheReaderStandsAndKeepsTheGivenTextWithoutTextRecords) {
  const std::vector<std::uint8_t> file = incasm::Assemble(
      "record Text text:\"SKIPPED\"\n"
      "record 250 hex:0102\n");
  inc::IncReader reader(file);
  reader.SeekTo(9);  // past the Text record
  EXPECT_EQ(inc::ScanPartText(reader, "KEPT").text, "KEPT");
  EXPECT_EQ(reader.Position(), 9u);
}

}  // namespace

}  // namespace quorlan
