// The lookahead scans on small files: what each finds, what it answers when
// nothing follows, and that the position stays where it was.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <sstream>

#include "inc/IncErrors.h"
#include "inc/LookaheadScans.h"
#include "inc/ToolRecords.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

/// A reader over an assembled file, placed after the header.
struct Scanned {
  // The header is assembled in but not checked; the reader is simply placed behind it, where the
  // scans expect to start.
  explicit Scanned(const std::string& source) : bytes(incasm::Assemble("header\n" + source)), reader(bytes) {
    reader.SeekTo(inc::kHeaderBytes);
  }
  // Members are initialised in the order of their declaration. The bytes must come before the
  // reader, which is constructed from them.
  std::vector<std::uint8_t> bytes;
  inc::IncReader reader;
};

// Looking for a tool other than 12 passes two changes of different forms and a FeedPoint before it
// stops at tool 7.
TEST(ScanNextToolChange, PassesOverChangesToTheSameTool) {
  Scanned file("ToolChange tool=12\nToolChangeShort tool=12\nFeedPoint 0 0 0\nToolChange tool=7 flip=3\n");
  const inc::ToolChangeScan next = inc::ScanNextToolChange(file.reader, 12);
  EXPECT_TRUE(next.fullForm);
  EXPECT_FALSE(next.shortForm);
  EXPECT_EQ(next.type, 199);
  EXPECT_EQ(next.toolNumber, 7);
  EXPECT_EQ(next.flip, 3);
  EXPECT_EQ(file.reader.Position(), inc::kHeaderBytes);

  // Since the position was put back, the same reader can be asked again. No record has tool -5, so
  // the first change answers, and it also answers when 7 is the number to pass over.
  const inc::ToolChangeScan none = inc::ScanNextToolChange(file.reader, -5);
  EXPECT_EQ(none.toolNumber, 12);
  EXPECT_EQ(inc::ScanNextToolChange(file.reader, 7).toolNumber, 12);
}

// Tool -1 is stored as the 16 bits 0xFFFF. Read as unsigned it would be 65535, differ from the -1
// asked for, and be returned in place of tool 4.
TEST(ScanNextToolChange, ComparesTheShortNumberSignExtended) {
  Scanned file("ToolChangeShort tool=-1\nToolChangeShort tool=4\n");
  const inc::ToolChangeScan next = inc::ScanNextToolChange(file.reader, -1);
  EXPECT_TRUE(next.shortForm);
  EXPECT_EQ(next.type, 201);
  EXPECT_EQ(next.toolNumber, 4);
  Scanned empty("FeedPoint 0 0 0\n");
  const inc::ToolChangeScan nothing = inc::ScanNextToolChange(empty.reader, 0);
  // A result without a find has number 0, which could also be a real tool. Callers have to look at
  // the two form flags to know whether there was a change at all.
  EXPECT_FALSE(nothing.shortForm || nothing.fullForm);
  EXPECT_EQ(nothing.type, 0);
  EXPECT_EQ(nothing.toolNumber, 0);
}

// The length is given in words, so 100 makes a record of 200 bytes, four more than the layout. The
// scan ignores the surplus and takes its fields from their usual offsets.
TEST(ScanNextToolChange, TakesTheLayoutOfALongerRecordAndNoMore) {
  // A ToolChange of 200 bytes: the scan reads its 196 layout bytes; the
  // loop rejects the record when it gets there.
  Scanned file("ToolChange tool=3 flags=1 flip=9 length=100\n");
  const inc::ToolChangeScan next = inc::ScanNextToolChange(file.reader, 0);
  EXPECT_EQ(next.toolNumber, 3);
  EXPECT_TRUE(next.turretMounted);
  EXPECT_EQ(next.flip, 9);
  // One cut short after its tool number reads the rest as zeros.
  Scanned shorter("record ToolChange length=32 zeros:60 i32:4\n");
  const inc::ToolChangeScan cut = inc::ScanNextToolChange(shorter.reader, 0);
  EXPECT_EQ(cut.toolNumber, 4);
  EXPECT_FALSE(cut.turretMounted);
  EXPECT_EQ(cut.flip, 0);
  const auto outcome = testsupport::ConvertFixture("header\nToolDefinition\nToolChange tool=3 length=100\n", "-TOOLNO");
  // The number 3 stands in the ToolChange alone, and the conversion rejects that record. It can
  // reach the output only because the lookahead reads it earlier, while the ToolDefinition is
  // being handled.
  EXPECT_NE(outcome.apt.find("TOOLNO/3,TYPE,0,"), std::string::npos);
  // The ToolChange follows the 198 bytes of the ToolDefinition record: byte 94 + 198 = 292.
  EXPECT_EQ(outcome.messages, std::string(inc::kInvalidRecord) +
                                  "\nOrt: Byte 292, Eintrag 2, Typ 199 (ToolChange), Länge 200 statt 196 Bytes\n");
}

// File order decides between the forms. In the first case the short record comes before a full one
// with kind 3, so the answer is type 7 and the kind stays 0. A ToolChange in front is passed over.
TEST(ScanNextToolDefinition, FindsShortAndFullForms) {
  struct Case {
    std::string source;
    std::int32_t type;
    bool shortForm;
    std::int32_t toolKind;  // read of a full form only
  };
  const Case cases[] = {{"FeedPoint 0 0 0\nMillToolShort radius=1 kind=3\nToolDefinition kind=3\n", 7, true, 0},
                        {"LatheToolShort tip=1\n", 9, true, 0},
                        {"ToolChange tool=1\nToolDefinition kind=3\n", 8, false, 3},
                        {"LatheToolDefinition kind=2\n", 10, false, 2},
                        {"SimpleToolDefinition kind=1\n", 17, false, 1},
                        {"ToolChange tool=1\n", 0, false, 0}};
  for (const Case& c : cases) {
    Scanned file(c.source);
    const inc::ToolDefinitionScan next = inc::ScanNextToolDefinition(file.reader);
    EXPECT_EQ(next.type, c.type) << c.source;
    EXPECT_EQ(next.shortForm, c.shortForm) << c.source;
    // In the last case nothing is found, so both flags must be false; the expected value is
    // derived from the type to cover that as well.
    EXPECT_EQ(next.fullForm, c.type != 0 && !c.shortForm) << c.source;
    EXPECT_EQ(next.toolKind, c.toolKind) << c.source;
  }
}

// Kinds 2 and 3 give a turret without any flag. Kinds 0 and 1 depend on bit 0 of the flags: 1 and
// 3 have it set, 2 does not. Kind 4 is refused even with the bit set, and a short form on either
// side is enough to refuse.
TEST(NextToolChangeIsTurret, NeedsFullFormsAndATurretKind) {
  struct Case {
    std::string source;
    bool turret;
  };
  const Case cases[] = {
      {"ToolDefinition kind=2\nToolChange tool=1 flip=5\n", true},
      {"ToolDefinition kind=3\nToolChange tool=1 flip=5\n", true},
      {"ToolDefinition kind=0\nToolChange tool=1 flip=5 flags=1\n", true},
      {"ToolDefinition kind=1\nToolChange tool=1 flip=5 flags=3\n", true},
      {"ToolDefinition kind=0\nToolChange tool=1 flip=5 flags=2\n", false},
      {"ToolDefinition kind=4\nToolChange tool=1 flip=5 flags=1\n", false},
      {"LatheToolShort tip=1\nToolChange tool=1 flip=5\n", false},
      {"ToolDefinition kind=2\nToolChangeShort tool=1\n", false},
      // A change to tool -1 is passed over, as the scan asks for any other tool.
      {"ToolDefinition kind=2\nToolChange tool=-1 flip=5\n", false},
  };
  for (const Case& c : cases) {
    Scanned file(c.source);
    const inc::TurretLookahead turret = inc::NextToolChangeIsTurret(file.reader);
    EXPECT_EQ(turret.turret, c.turret) << c.source;
    // The flip is compared for a turret alone, as the answer without one carries no flip from the
    // file.
    if (c.turret) {
      EXPECT_EQ(turret.flip, 5) << c.source;
    }
  }
}

// The nearer cycle answers with 4, and the later extended one with 16 is not reached.
TEST(ScanCycleKind, AnswersTheNextCycleCodeOrMinusOne) {
  Scanned file("FeedPoint 0 0 0\nCycleParameters code=4\nCycleParametersExtended code=16\n");
  EXPECT_EQ(inc::ScanCycleKind(file.reader), 4);
  file.reader.SeekTo(file.bytes.size());
  // Starting at the end of the file is allowed: the scan answers -1 and leaves the position at the
  // end.
  EXPECT_EQ(inc::ScanCycleKind(file.reader), -1);
  EXPECT_EQ(file.reader.Position(), file.bytes.size());
  Scanned wide("record CycleParametersExtended u16:0xFFFF zeros:70\n");
  EXPECT_EQ(inc::ScanCycleKind(wide.reader), 65535);  // zero-extended
}

// The two records stand in reverse order of their types, 61 before 60, so each search must compare
// types and cannot take the first thickness it meets. The values are exact in binary, which
// permits a comparison with ==.
TEST(ScanThickness, AnswersTheValueOfTheGivenTypeOrZero) {
  Scanned file("Thickness3 0.75\nThickness2 0.5\n");
  EXPECT_EQ(inc::ScanThickness(file.reader, 60), 0.5);
  EXPECT_EQ(inc::ScanThickness(file.reader, 61), 0.75);
  Scanned none("Thickness2 0.5\n");
  EXPECT_EQ(inc::ScanThickness(none.reader, 61), 0.0);
}

// The value comes back as the stored float, without rounding or limits, so 3e9 survives although
// it does not fit an int32. An empty value has two causes, no record or a malformed one, and the
// separate flag tells them apart.
TEST(ScanWireValue, AnswersTheValueAndNotesAWrongLength) {
  struct Case {
    std::string source;
    std::optional<float> value;
    bool malformed;
  };
  // The fifth case has a length of 21 words, which is 42 bytes and not 40. The sixth states the
  // right 40 bytes, but 30 follow.
  const Case cases[] = {
      {"WireSettings value=2.5", 2.5f, false},
      {"WireSettings value=-2.5", -2.5f, false},
      {"WireSettings value=3e9", 3e9f, false},
      {"FeedPoint 0 0 0", std::nullopt, false},
      {"WireSettings value=2.5 length=21", std::nullopt, true},
      {"record WireSettings length=20 zeros:30", std::nullopt, true},  // cut off by the end of the file
  };
  for (const Case& c : cases) {
    Scanned file(c.source + "\n");
    const inc::WireValueScan scan = inc::ScanWireValue(file.reader);
    EXPECT_EQ(scan.operationValue, c.value) << c.source;
    EXPECT_EQ(scan.malformed, c.malformed) << c.source;
    EXPECT_EQ(file.reader.Position(), inc::kHeaderBytes);
  }
}

// Calls Next until it returns nothing. The scan object is gone when this function returns, so the
// position is checked by the test after the whole scan is over.
std::vector<std::string> ToolTextsFrom(Scanned& file) {
  std::vector<std::string> texts;
  inc::ToolTextScan scan(file.reader);
  while (auto text = scan.Next()) texts.push_back(*text);
  return texts;
}

TEST(ToolTextScan, StopsAtOperationsToolDefinitionsAndToolChanges) {
  // Each pass puts another stop record between TWO and THREE. ONE and TWO show that a FeedPoint
  // and an ordinary Text record do not end the scan, and the missing THREE shows that the stop
  // record does.
  for (const std::string stop : {"Operation 1", "MillToolShort radius=1", "ToolDefinition", "LatheToolShort",
                                 "LatheToolDefinition", "SimpleToolDefinition", "ToolChangeShort", "ToolChange"}) {
    Scanned file("ToolText \"ONE\"\nFeedPoint 0 0 0\nText \"NOT A TOOL TEXT\"\nToolText \"TWO\"\n" + stop +
                 "\nToolText \"THREE\"\n");
    EXPECT_EQ(ToolTextsFrom(file), (std::vector<std::string>{"ONE", "TWO"})) << stop;
    EXPECT_EQ(file.reader.Position(), inc::kHeaderBytes);
  }
}

}  // namespace

}  // namespace quorlan
