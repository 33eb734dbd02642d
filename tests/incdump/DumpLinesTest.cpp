// The lines of a dump: which form each record takes, its offset comment,
// the notes on records the converter refuses, the header's variants and the
// raw bytes of a cut-off end.

#include <gtest/gtest.h>

#include "tests/incdump/DumpSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

using dumptest::Bytes;
using dumptest::DumpBytes;
using dumptest::DumpLine;
using dumptest::Lines;

/// The dump's lines after the header of a fixture that starts with "header".
std::vector<DumpLine> RecordLines(const std::string& fixture) {
  // Lines keeps only lines with an offset comment, so the header is expected at index 0 and the
  // records follow it. A fixture with a changed header cannot go through here, as the check below
  // expects the plain one.
  std::vector<DumpLine> lines = Lines(DumpBytes(incasm::Assemble("header\n" + fixture)).text);
  EXPECT_EQ(lines.at(0), (DumpLine{"header", 0, ""}));
  return {lines.begin() + 1, lines.end()};
}

// The named form is normalised rather than echoed: fields the fixture leaves out are written with
// their values, and numbers come back in a short decimal form that keeps the sign of -0. In
// MillToolShort, flags=1813 is 7 * 256 + 21: the library fills the high byte, while kind, material
// and control share the 21. RawText "AB" with two zero bytes comes back with one \x00, because the
// named form implies the last zero itself.
TEST(DumpLines, RecordsOfTheirLayoutsLengthTakeTheirNamedForm) {
  const struct {
    const char* fixture;
    const char* line;
  } cases[] = {
      {"FeedPoint 10.5 -2 0.125", "FeedPoint 10.5 -2 0.125"},
      {"record FeedPoint f32:0.1 f32:-0 f32:1e-45", "FeedPoint 0.1 -0 1e-45"},
      {"record RapidPoint f32:inf f32:-inf f32:3.4028235e38", "RapidPoint inf -inf 3.4028235e+38"},
      {"FeedPointAxisNormal 1 2 3 axis=0,0,1 normal=1,0,0", "FeedPointAxisNormal 1 2 3 axis=0,0,1 normal=1,0,0"},
      {"ArcCW center=1,2,3 axis=0,0,-1 end=4,5,6 radius=2.5", "ArcCW center=1,2,3 axis=0,0,-1 end=4,5,6 radius=2.5"},
      {"HighFeed 0.1", "HighFeed 0.1"},
      {"RotaryAxis kind=3 point=0,0,0.5 direction=1,0,0", "RotaryAxis kind=3 point=0,0,0.5 direction=1,0,0"},
      {"Stop", "Stop"},
      {"LDIN_S", "LDIN_S"},
      {"record 236", "PLNG_E"},
      {"MillToolShort corner=0.5 radius=3 clear=4 kind=1 material=2 control=1 library=7",
       "MillToolShort corner=0.5 radius=3 f8=0 clear=4 flags=1813"},
      {"ToolDefinition kind=0 library=17 desc=\"END\\x00MILL\" flutes=4 radius=0.25 tip=118",
       "ToolDefinition kind=0 library=17 desc=\"END\\x00MILL\" material=0 control=0 flutes=4 corner=0 radius=0.25 "
       "clear=0 tip=118 taper=0 height=0"},
      {"ToolChangeShort tool=5 toollength=2.5 spindle=-1200 word=7",
       "ToolChangeShort part=0 tool=5 compensation=0 offset=0 turret=0 spindle=-1200 coolant=0 secondlength=0 "
       "toollength=2.5 word=7 select=0"},
      {"PrintText \"A\\\"B\\\\C\\nD#\"", "PrintText \"A\\\"B\\\\C\\x0AD#\""},
      {"RawText \"ABC\"", "RawText \"ABC\""},
      {"record RawText text:\"AB\" zeros:2", "RawText \"AB\\x00\""},
      {"Text \"\"", "Text \"\""},
      {"TurningCycleData depth1=2.5 leadin=45,0.1 sprpas=4294967295",
       "TurningCycleData depth1=2.5 depth2=0 feed=0 retract=0 rapto=0 sclear=0 stock1=0 stock2=0 cutang=0 retand=0 "
       "leadin=45,0.1 leadout=0,0 plunge=0 finpas=0 sprpas=4294967295"},
      {"StockSetup kind=3 shape=3 values=1,2,3 file=\"c:\\\\p.stl\"",
       "StockSetup kind=3 shape=3 values=1,2,3,0,0,0 radius=0 cylinderlength=0 file=\"c:\\\\p.stl\""},
      {"ConstructionView name=\"TOP\" number=3 t=10,0,5",
       "ConstructionView name=\"TOP\" number=3 r0=1,0,0 r1=0,1,0 r2=0,0,1 t=10,0,5"},
      {"CurveControlPointAxis 10 2.5 -1 1 0 axis=0.7071067812,0,0.7071067812",
       "CurveControlPointAxis 10 2.5 -1 1 0 axis=0.7071067812,0,0.7071067812"},
  };
  for (const auto& c : cases) {
    const auto lines = RecordLines(c.fixture);
    ASSERT_EQ(lines.size(), 1u) << c.fixture;
    // The first record starts at 94, right after the header, and the empty note says that the
    // dumper found nothing to object to.
    EXPECT_EQ(lines[0], (DumpLine{c.line, 94, ""})) << c.fixture;
  }
}

// The generic form is the fallback when the named one could not reproduce the bytes: an unknown
// type, a payload of the wrong length, a NaN, or a non-zero byte that no named field covers. Only
// the first two get a note; NaNs and stray bytes fit the layout's length, so their note stays
// empty. The last case is the counterpart: it is written generically in the fixture, but its
// fields hold all of its bytes, so the dump names it.
TEST(DumpLines, OtherRecordsTakeTheGenericFormWithANoteOnWhatIsWrong) {
  const struct {
    const char* fixture;
    const char* line;
    const char* note;
  } cases[] = {
      {"record 250 hex:01020000", "record 250 hex:01020000", "unknown type"},
      {"record 229", "record 229", "unknown type"},
      {"record FeedPoint f32:1 f32:2", "record FeedPoint f32:1 f32:2", "FeedPoint: 8 payload bytes, its layout has 12"},
      {"record FeedPoint f32:1 f32:2 f32:3 hex:0000", "record FeedPoint f32:1 f32:2 f32:3 zeros:2",
       "FeedPoint: 14 payload bytes, its layout has 12"},
      {"record CuttingFeed", "record CuttingFeed", "CuttingFeed: 0 payload bytes, its layout has 4"},
      // NaN payloads keep their bits; a named form has no word for them.
      {"record FeedPoint f32bits:7FA00001 f32:1 f32:2", "record FeedPoint f32bits:7FA00001 f32:1 f32:2", ""},
      {"record HighFeed f64bits:FFF8000000000001", "record HighFeed f64bits:FFF8000000000001", ""},
      // Bytes outside the named form's fields.
      {"record ToolChangeShort zeros:2 i16:7 zeros:32",
       "record ToolChangeShort i16:0 i16:7 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 f32:0 f32:0 f32:0 u16:0 "
       "i16:0",
       ""},
      {"record RotaryAxis hex:0100 i16:3 zeros:48",
       "record RotaryAxis hex:0100 i16:3 f64:0 f64:0 f64:0 f64:0 f64:0 f64:0", ""},
      {"record ConstructionView text30:\"TOP\" u16:1 zeros:96",
       "ConstructionView name=\"TOP\" number=1 r0=0,0,0 "
       "r1=0,0,0 r2=0,0,0 t=0,0,0",
       ""},
  };
  for (const auto& c : cases) {
    const auto lines = RecordLines(c.fixture);
    ASSERT_EQ(lines.size(), 1u) << c.fixture;
    // The note is compared too, so a record that changes form without the right explanation also
    // fails.
    EXPECT_EQ(lines[0], (DumpLine{c.line, 94, c.note})) << c.fixture;
  }
}

TEST(DumpLines, ARecordWithoutPayloadIsTwoBytesWhateverItsLengthByteSays) {
  // The loop does not read the length byte of these records: the next
  // record starts right after it, inside what the length byte would frame.
  const auto lines = RecordLines("record Stop length=6\nFeedPoint 1 2 3\nCoolantOn");
  // Stop takes only its type and length byte, so FeedPoint starts at 96 and, with 2 + 12 bytes,
  // ends at 110. Framing by the length byte 6 would have skipped 12 bytes and landed at 108,
  // inside the point.
  const std::vector<DumpLine> expected = {
      {"Stop length=6", 94, "length byte not read: no payload"}, {"FeedPoint 1 2 3", 96, ""}, {"CoolantOn", 110, ""}};
  EXPECT_EQ(lines, expected);
}

TEST(DumpLines, EachLineCarriesItsRecordsOffset) {
  const auto lines = RecordLines("Operation 3\nFeedPoint 1 2 3\nrecord 250 zeros:100\nMultaxOn\nCuttingFeed 5");
  std::vector<std::uint64_t> offsets;
  for (const DumpLine& line : lines) offsets.push_back(line.offset);
  // Each offset is the previous one plus two bytes and the payload: 94 + 2 + 4 = 100, 100 + 2 + 12
  // = 114, 114 + 2 + 100 = 216, and 216 + 2 = 218 for the record after MultaxOn.
  EXPECT_EQ(offsets, (std::vector<std::uint64_t>{94, 100, 114, 216, 218}));
}

// A header with the default magic and version is written as a bare word, and other values are
// spelled out. The last case builds its 94 bytes from 20 header bytes and a record of 2 + 72,
// which puts 01 24 inside the header. The dump then writes a 4-byte header and the other 90 bytes
// raw, 16 to a line, with the note on the first line only. The trailing 03 04 announces 4 words,
// so 8 payload bytes are missing.
TEST(DumpLines, HeaderVariants) {
  const struct {
    const char* fixture;
    std::vector<DumpLine> lines;
  } cases[] = {
      {"header magic=1 version=301", {{"header magic=1 version=301", 0, ""}}},
      {"header version=302", {{"header", 0, ""}}},
      {"header size=50", {{"header size=50", 0, "cut off: 50 of 94 header bytes"}}},
      {"raw E7 E6", {{"raw E7 E6", 0, "a file shorter than the header's magic and version"}}},
      // Bytes 4 to 93 that are not all zero (the fuzzing seeds keep switches there).
      {"header size=20\nrecord 1 zeros:72\nraw 03 04",
       {{"header size=4", 0, ""},
        {"raw 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 4, "header bytes 4 to 93"},
        {"raw 01 24 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 20, ""},
        {"raw 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 36, ""},
        {"raw 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 52, ""},
        {"raw 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 68, ""},
        {"raw 00 00 00 00 00 00 00 00 00 00", 84, ""},
        {"raw 03 04", 94, "cut off: ArcCCW of 8 payload bytes has 0"}}},
  };
  // Whole vectors are compared, so an extra, missing or reordered line fails as well.
  for (const auto& c : cases) EXPECT_EQ(Lines(DumpBytes(incasm::Assemble(c.fixture)).text), c.lines) << c.fixture;
}

// A record that the file ends inside has no complete form, so its bytes are kept raw and the note
// compares the announced payload with what is there. In 01 06 00 00 the length byte 6 means 12
// bytes, of which 2 follow. In the last case the Stop before the cut is still dumped normally, and
// the raw bytes start at 96.
TEST(DumpLines, ACutOffEndIsWrittenAsRawBytes) {
  const struct {
    const char* fixture;
    std::vector<DumpLine> lines;
  } cases[] = {
      {"raw 01", {{"raw 01", 94, "cut off: a type byte without its length byte"}}},
      {"raw 01 06 00 00", {{"raw 01 06 00 00", 94, "cut off: FeedPoint of 12 payload bytes has 2"}}},
      {"raw FA 01", {{"raw FA 01", 94, "cut off: 250 of 2 payload bytes has 0"}}},
      {"Stop\nraw 82", {{"Stop", 94, ""}, {"raw 82", 96, "cut off: a type byte without its length byte"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordLines(c.fixture), c.lines) << c.fixture;
}

}  // namespace

TEST(DumpLines, EachRecordSaysItsNumberItsTypeAndWhatItsChoicesMean) {
  // Numbered as the converter numbers them: the points of a threading cycle
  // are records of their own.
  const dumptest::Dumped dumped = DumpBytes(
      incasm::Assemble("header\nOperation 8\nToolChange tool=1 units=1 coolant=3 perrev=1\nCycleParameters code=1\n"
                       "LatheToolShort orientation=12\nThreadCycle\nFeedPoint 0 1 0\nCycleOff\n"));
  const std::vector<DumpLine> lines = Lines(dumped.text);
  // The loop below indexes the expected table by line number, so the count has to match before it
  // runs.
  ASSERT_EQ(lines.size(), 8u) << dumped.text;
  const struct {
    std::uint64_t record;
    int type;
    const char* names;
  } expected[] = {
      {0, -1, ""},
      {1, 243, "type=8 hole making"},
      {2, 199, "units=1 MM, perrev=1 per revolution, coolant=3 FLOOD,LOW"},
      {3, 81, "code=1 CYCLE/DEEP"},
      {4, 9, "orientation=12 ODBACKGROOVE"},
      {5, 84, ""},
      {6, 1, ""},
      {7, 80, ""},
  };
  // DumpLine's == leaves out the record number, type and names, so they are compared one by one.
  // The header line carries none of them and keeps the defaults 0 and -1. The names need not
  // follow the fixture's order: coolant is written before perrev there but explained after it.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].record, expected[i].record) << lines[i].statement;
    EXPECT_EQ(lines[i].type, expected[i].type) << lines[i].statement;
    EXPECT_EQ(lines[i].names, expected[i].names) << lines[i].statement;
  }
}

TEST(DumpLines, AFileThatIsNotIncSaysSoAndIsDumpedAllTheSame) {
  const std::string text = "G01 X10 Y20\nG01 X30\n";
  const dumptest::Dumped dumped = DumpBytes(Bytes(text.begin(), text.end()));
  EXPECT_TRUE(dumped.counts.notInc);
  EXPECT_TRUE(dumped.text.starts_with("# not an INC file: it does not start with the INC header's bytes E7 E6 2E 01\n"))
      << dumped.text;
  // Even bytes that are no INC file must survive the round trip, so the dump's text has to
  // assemble back to exactly the same 20 bytes.
  EXPECT_EQ(incasm::Assemble(dumped.text), Bytes(text.begin(), text.end()));
  // A wrong version alone does not make a file "not INC"; the flag stays false while the magic is
  // right.
  EXPECT_FALSE(DumpBytes(incasm::Assemble("header version=301")).counts.notInc);
}

}  // namespace quorlan
