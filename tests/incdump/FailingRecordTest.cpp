// A file whose conversion fails on a record: the dump shows that record,
// at its offset, in the generic form or as raw bytes, with what is wrong.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/incdump/DumpSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

using dumptest::DumpLine;

const std::string kPrefix =
    "header\n"
    "ToolChange tool=1 toollength=4 spindle=1000\n"
    "RapidPoint 0 0 1\n"
    "FeedPoint 1 2 3\n";

TEST(FailingRecord, TheDumpShowsTheRecordTheConversionFailsOnAtItsOffset) {
  const struct {
    const char* bad;
    const char* after;  // a good record after it, none after a cut-off end
    const char* message;
    DumpLine line;  // at the bad record's offset
  } cases[] = {
      {"record FeedPoint f32:4 f32:5 f32:6 f32:7",
       "FeedPoint 7 8 9",
       "Invalid INC record encountered",
       {"record FeedPoint f32:4 f32:5 f32:6 hex:0000E040", 0, "FeedPoint: 16 payload bytes, its layout has 12"}},
      {"record CycleParameters i16:81 zeros:18",
       "FeedPoint 7 8 9",
       "Ungültiges Format beim Lesen der INC Einträge vorgefunden!",
       {"record CycleParameters u16:81 f32:0 f32:0 zeros:4 f32:0 zeros:2", 0,
        "CycleParameters: 20 payload bytes, its layout has 34"}},
      {"record RawText length=4 text:\"AB\"",
       "",
       "Ungültiges Format beim Lesen der INC Einträge vorgefunden!",
       {"raw D3 04 41 42", 0, "cut off: RawText of 8 payload bytes has 2"}},
  };
  for (const auto& c : cases) {
    const std::uint64_t offset = incasm::Assemble(kPrefix).size();
    const dumptest::Bytes file = incasm::Assemble(kPrefix + c.bad + "\n" + c.after);
    const testsupport::ConversionOutcome outcome = testsupport::ConvertBytes(file);
    EXPECT_NE(outcome.result, 0) << c.bad;
    EXPECT_EQ(outcome.messages.substr(0, outcome.messages.find('\n')), c.message) << c.bad;

    const std::vector<DumpLine> lines = dumptest::Lines(dumptest::DumpBytes(file).text);
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const DumpLine& l) { return l.offset == offset; });
    ASSERT_NE(at, lines.end()) << c.bad;
    DumpLine expected = c.line;
    expected.offset = offset;
    EXPECT_EQ(*at, expected) << c.bad;
    EXPECT_EQ(incasm::Assemble(dumptest::DumpBytes(file).text), file);
  }
}

}  // namespace

}  // namespace quorlan
