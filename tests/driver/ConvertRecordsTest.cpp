// The dispatch loop's own work: the header check, the opening and closing
// statements, the framing of every record by the type table, and what a
// framing fault leaves in the APT file.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "driver/ConvertRecords.h"
#include "driver/Run.h"
#include "driver/RunConversion.h"
#include "inc/RecordTypes.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

using testsupport::ConvertFixture;
using testsupport::CrLf;
using testsupport::Opening;

// Feeds small assembled INC files to the conversion and compares APT text, messages and result. A
// good run writes the opening, the records' statements and kClosing; a rejected header leaves no
// output; a fault in a later record keeps what was written before it but leaves out kClosing.
// Expected offsets follow from a 94-byte header and records made of a type byte, a length byte
// counting 2-byte units, and the payload. Two observers turn callbacks into one string of events,
// so their order is checked along with their values.
const std::string kMessage104 = "Ungültiges Format beim Lesen der INC Einträge vorgefunden!\n";
const std::string kInvalidRecord = "Invalid INC record encountered\n";
const std::string kClosing = CrLf({"END", "FINI"});

TEST(ConvertRecords, AHeaderAloneGivesTheOpeningAndClosingStatements) {
  const auto outcome = ConvertFixture("header");
  EXPECT_EQ(outcome.result, 0);
  EXPECT_EQ(outcome.messages, "");
  // With no record to supply them, the part number falls back to 0 and the units to INCH.
  EXPECT_EQ(outcome.apt,
            "$$ ORVANTE INC to APT Translator $Revision: 184 $ \r\n"
            "PARTNO/0\r\n"
            "UNITS/INCH\r\n"
            "END\r\n"
            "FINI\r\n");
}

// A comment line stays whole at any width: its second half would not be a comment.
TEST(ConvertRecords, TheBannerIsACommentWrittenUnbroken) {
  // Both $$ lines are longer than the 20 columns: the debug line alone has 39 characters.
  const auto outcome = ConvertFixture("header\nrecord 250 zeros:2", "-WIDTH 20 -DEBUG");
  EXPECT_EQ(outcome.apt, CrLf({"$$ ORVANTE INC to APT Translator $Revision: 184 $ ", "PARTNO/0", "UNITS/INCH",
                               "$$ Unrecognized INC record #250, Size 2", "END", "FINI"}));
}

// The header is checked before the opening is written, so not even the banner appears, and a
// record behind a bad header is not reported despite -DEBUG. A file shorter than 94 bytes is
// reported as cut off, whatever its first bytes hold; the magic and version fault is for
// full-sized headers.
TEST(ConvertRecords, ARejectedHeaderShowsMessage104AndWritesNothing) {
  const std::string wrong = "Ort: Byte 0, Dateikopf (94 Bytes), Kennung oder Version falsch\n";
  auto cut = [](int present) {
    return "Ort: Byte 0, Dateikopf (94 Bytes), abgeschnitten: " + std::to_string(present) + " von 94 Bytes vorhanden\n";
  };
  const struct {
    const char* fixture;
    std::string where;
  } cases[] = {
      {"", cut(0)},
      {"header size=93", cut(93)},
      {"header size=2", cut(2)},
      {"header version=301", wrong},
      {"header magic=-6426", wrong},
      {"header version=0x012F\nrecord 250 hex:0102", wrong},
      {"raw E6E7 2E01 00", cut(5)},
  };
  for (const auto& c : cases) {
    const auto outcome = ConvertFixture(c.fixture, "-DEBUG");
    EXPECT_EQ(outcome.result, -1) << c.fixture;
    EXPECT_EQ(outcome.messages, kMessage104 + c.where) << c.fixture;
    EXPECT_EQ(outcome.apt, "") << c.fixture;
  }
}

TEST(ConvertRecords, TheUnitsAndPartNumberOfALaterToolChangeReachTheOpening) {
  // The tool change comes before any Operation record, so it writes nothing itself.
  const auto outcome = ConvertFixture(
      "header\n"
      "record ToolChangeShort i16:-1 zeros:30 u16:0x0004 zeros:2\n");
  EXPECT_EQ(outcome.result, 0) << outcome.messages;
  // The opening is the first thing written, yet it shows values from a record further on, so they
  // have to be found ahead of the loop. The 16-bit -1 comes out as 4294967295: widened to 32 bits
  // with its sign, then printed unsigned.
  EXPECT_EQ(outcome.apt, Opening("4294967295", "MM") + kClosing);
}

TEST(ConvertRecords, UnknownAndScanOnlyRecordsAreSkippedAndReportedOnlyWithDebug) {
  const std::string fixture =
      "header\n"
      "record 250 hex:010203040506\n"
      "record Text text:\"PART A\"\n"
      "record ToolText text:\"T1 DRILL\"\n"
      "record Thickness2 f64:0.5 hex:0000\n"
      "record 229\n"
      "record 255 zeros:510\n";
  const auto quiet = ConvertFixture(fixture);
  EXPECT_EQ(quiet.result, 0) << quiet.messages;
  // The loop skips the Text record, but its text still becomes the part number in the opening.
  EXPECT_EQ(quiet.apt, Opening("PART A") + kClosing);

  const auto debug = ConvertFixture(fixture, "-DEBUG");
  EXPECT_EQ(debug.result, 0) << debug.messages;
  // Size is the payload in bytes, twice the length byte; 510 is the largest possible, from a
  // length byte of 255.
  EXPECT_EQ(debug.apt,
            Opening("PART A") +
                CrLf({"$$ Unrecognized INC record #250, Size 6", "$$ Unrecognized INC record #244, Size 6",
                      "$$ Unrecognized INC record #214, Size 8", "$$ Unrecognized INC record #60, Size 10",
                      "$$ Unrecognized INC record #229, Size 0", "$$ Unrecognized INC record #255, Size 510"}) +
                kClosing);
}

TEST(ConvertRecords, APayloadLessTypeWithALengthByteIsReadOnFromInsideItsPayload) {
  // The marker's length byte says 4 bytes; the loop reads none of them, so
  // they form a record of type 250 with 2 payload bytes.
  const auto outcome = ConvertFixture(
      "header\n"
      "record 223 length=2\n"
      "raw FA01 AABB\n",
      "-DEBUG");
  EXPECT_EQ(outcome.result, 0) << outcome.messages;
  // FA is type 250 and 01 a length of one 2-byte unit, which takes AABB as payload. Had the loop
  // skipped the marker's 4 bytes, this line would be missing.
  EXPECT_EQ(outcome.apt, Opening() + CrLf({"$$ Unrecognized INC record #250, Size 2"}) + kClosing);
}

TEST(ConvertRecords, TurningCycleDataWithoutItsSwitchIsPassedOverWhateverItsLength) {
  const auto outcome = ConvertFixture(
      "header\n"
      "record TurningCycleData length=50 hex:0102\n",
      "-DEBUG");
  // The length byte claims 100 bytes and only 2 are there, yet this is no cut-off fault. The two
  // bytes must not be framed as a record either: 01 02 would be a FeedPoint of 4 bytes, which ends
  // the run with -1.
  EXPECT_EQ(outcome.result, 0) << outcome.messages;
  EXPECT_EQ(outcome.apt, Opening() + kClosing);
}

struct FaultCase {
  const char* name;
  const char* records;  // after a header and one skipped record
  // A reference to one of the two message constants above; the copies of a case that ValuesIn
  // makes refer to the same string, so it has to outlive the tests.
  const std::string& message;
  const char* where;  // the second line: the record after the skipped one is at byte 98, number 2
};

class FramingFault : public testing::TestWithParam<FaultCase> {};

// The skipped record takes 4 bytes, so the faulty one starts at 94 + 4 = 98. Its $$ line in the
// output shows that records before the fault were handled and their text kept.
TEST_P(FramingFault, EndsTheRunKeepingEverythingWrittenBefore) {
  const FaultCase& c = GetParam();
  const auto outcome = ConvertFixture(std::string("header\nrecord 250 hex:0102\n") + c.records, "-DEBUG");
  EXPECT_EQ(outcome.result, -1);
  EXPECT_EQ(outcome.messages, c.message + "Ort: Byte 98, Eintrag 2, " + c.where + "\n");
  EXPECT_EQ(outcome.apt, Opening() + CrLf({"$$ Unrecognized INC record #250, Size 2"}))
      << "earlier statements stay; no END and FINI";
}

// The message depends on how the type is checked: fixed records give kInvalidRecord, while
// checked, text, unknown and scan-only ones, and a missing length byte, give kMessage104. A wrong
// length is told apart from a cut-off: FeedPoint with 8 bytes declared has the wrong length, but
// with length=6 it declares the right 12 and only 8 are present.
const FaultCase kFaults[] = {
    {"TypeByteWithoutLengthByte", "raw 01", kMessage104, "Typ 1 (FeedPoint), Längenbyte fehlt (Dateiende)"},
    {"FixedRecordOfAnotherLength", "record RapidPoint f32:1 f32:2 f32:3 hex:0000", kInvalidRecord,
     "Typ 0 (RapidPoint), Länge 14 statt 12 Bytes"},
    {"FixedRecordTooShort", "record FeedPoint f32:1 f32:2", kInvalidRecord,
     "Typ 1 (FeedPoint), Länge 8 statt 12 Bytes"},
    {"FixedRecordCutOffByTheEnd", "record FeedPoint length=6 f32:1 f32:2", kInvalidRecord,
     "Typ 1 (FeedPoint), abgeschnitten: 8 von 12 Bytes vorhanden"},
    {"FixedPayloadLessLengthOnZeroSizedRecord", "record CuttingFeed", kInvalidRecord,
     "Typ 204 (CuttingFeed), Länge 0 statt 4 Bytes"},
    {"CheckedRecordOfAnotherLength", "record RapidPointAxis zeros:26", kMessage104,
     "Typ 100 (RapidPointAxis), Länge 26 statt 24 Bytes"},
    {"CheckedRecordCutOffByTheEnd", "record CycleParameters length=17 zeros:20", kMessage104,
     "Typ 81 (CycleParameters), abgeschnitten: 20 von 34 Bytes vorhanden"},
    {"TextRecordCutOff", "record RawText length=4 text:\"AB\"", kMessage104,
     "Typ 211 (RawText), abgeschnitten: 2 von 8 Bytes vorhanden"},
    {"UnknownRecordCutOff", "record 251 length=5 hex:01", kMessage104,
     "Typ 251 (unbekannt), abgeschnitten: 1 von 10 Bytes vorhanden"},
    {"ScanOnlyRecordCutOff", "record ToolText length=40 text:\"T1\"", kMessage104,
     "Typ 214 (ToolText), abgeschnitten: 2 von 80 Bytes vorhanden"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FramingFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// A fault after many blocks of output, some still on their way to the file
// when it is found: every line before it is there, in order, and the file
// ends where the fault was.
TEST(ConvertRecords, AFaultAfterManyBlocksKeepsEveryLineWrittenBefore) {
  const std::vector<std::uint8_t> moves = testsupport::ManyMoves(40000, 3);
  const auto complete = testsupport::ConvertBytes(moves);
  // The complete run is the yardstick for the failed one, so it has to succeed and end in kClosing
  // before that ending can be cut off below.
  ASSERT_EQ(complete.result, 0) << complete.messages;
  ASSERT_TRUE(complete.apt.ends_with(kClosing));
  ASSERT_GT(complete.apt.size(), 600'000u) << "many blocks of output";

  std::vector<std::uint8_t> cutOff = moves;
  cutOff.push_back(1);  // a FeedPoint's type byte, its length byte missing
  const auto failed = testsupport::ConvertBytes(cutOff);
  EXPECT_EQ(failed.result, -1);
  EXPECT_TRUE(failed.messages.starts_with(kMessage104)) << failed.messages;
  // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of over 600,000 bytes;
  // the sizes are shown instead.
  EXPECT_TRUE(failed.apt == complete.apt.substr(0, complete.apt.size() - kClosing.size()))
      << "kept " << failed.apt.size() << " bytes of " << complete.apt.size() - kClosing.size();
  // Counts lines that start with GOTO/. Stepping on by 2 passes the line end just matched, so no
  // line is counted twice.
  std::size_t moveLines = 0;
  for (std::size_t at = failed.apt.find("\r\nGOTO/"); at != std::string::npos;
       at = failed.apt.find("\r\nGOTO/", at + 2))
    ++moveLines;
  EXPECT_EQ(moveLines, 40000u);

  // The same from memory into a stream, which the output fills as it goes.
  std::ostringstream stream;
  context::CollectingObserver observer;
  EXPECT_EQ(driver::ConvertBytesToStream(cutOff, testsupport::SettingsFromArgs(""), stream, observer), -1);
  EXPECT_TRUE(stream.str() == failed.apt) << "kept " << stream.str().size() << " bytes of " << failed.apt.size();
}

/// Records what the loop reports to the progress window.
class RecordingObserver : public context::IConversionObserver {
 public:
  void ShowMessage(const std::string& text) override { events << "message " << text << ';'; }
  void ProgressStarted(std::uint64_t length) override { events << "start " << length << ';'; }
  void ProgressPosition(std::uint64_t position) override { events << position << ';'; }
  void ProgressFinished() override { events << "finish;"; }
  std::ostringstream events;
};

// Calls the loop directly instead of through the driver's entry points, so that a returned result
// and an exception leaving the loop can be told apart in the events.
std::string ProgressOf(const std::string& incasm) {
  const std::vector<std::uint8_t> file = incasm::Assemble(incasm);
  context::ConversionSettings settings;
  settings.columnWidth = 120;
  context::SharedModalState state;
  std::ostringstream apt;
  apt::AptStreamOut out(apt, settings.columnWidth);
  inc::IncReader reader(file);
  RecordingObserver observer;
  driver::Run run(settings, state, out, reader, observer);
  try {
    const int result = driver::ConvertRecords(run);
    observer.events << "result " << result << ';';
  } catch (const std::exception& e) {
    observer.events << "error " << e.what() << ';';
  }
  return observer.events.str();
}

TEST(ConvertRecords, ReportsTheFilePositionAfterEveryRecordAndAlwaysClosesTheProgress) {
  // The total is 94 + 6 + 2 + 2 = 104, and each position is the end of the record just handled.
  EXPECT_EQ(ProgressOf("header\nrecord 250 hex:01020304\nrecord 229\nrecord 250"),
            "start 104;100;102;104;finish;result 0;");
  // Progress starts before the header check, and a bad header is reported by the loop itself,
  // which then returns -1.
  EXPECT_EQ(ProgressOf("header version=1"),
            "start 94;message Ungültiges Format beim Lesen der INC Einträge vorgefunden!\n"
            "Ort: Byte 0, Dateikopf (94 Bytes), Kennung oder Version falsch;finish;result -1;");
  // A bad record leaves the loop as an exception instead. It reports no position of its own, and
  // the progress is closed before the caller catches the error.
  EXPECT_EQ(ProgressOf("header\nrecord 229\nrecord FeedPoint zeros:2"),
            "start 100;96;finish;error Invalid INC record encountered;");
}

}  // namespace

namespace {

/// The lines each record wrote, as "Type@offset#number:first+count;".
class LineOriginObserver : public context::CollectingObserver {
 public:
  // Lines are numbered from 1 over the whole output, opening included, so the first line after the
  // three opening lines is 4.
  void LinesWritten(const context::RecordOrigin& origin, std::uint64_t firstLine, std::uint64_t count) override {
    events << inc::RecordType(origin.type).name << '@' << origin.offset << '#' << origin.number << ':' << firstLine
           << '+' << count << ';';
  }
  std::ostringstream events;
};

// Returns the events and hands the APT text back through apt, replacing what it held.
std::string LineOriginsOf(const std::string& incasm, int columnWidth, std::string& apt) {
  context::ConversionSettings settings;
  settings.columnWidth = columnWidth;
  std::ostringstream text;
  LineOriginObserver observer;
  const std::vector<std::uint8_t> file = incasm::Assemble(incasm);
  driver::ConvertBytesToStream(file, settings, text, observer);
  apt = text.str();
  return observer.events.str();
}

const char* const kToolAndMove =
    "header\n"
    "Operation 5\n"                              // 94, writes nothing
    "MillToolShort radius=0.25\n"                // 100: CUTTER/
    "ToolChange tool=1 offset=1 toollength=2\n"  // 120: LOADTL/, SPINDL/, COOLNT/, SELECT/
    "FeedPoint 1 0 0\n"                          // 318: MULTAX/OFF, FEDRAT/, GOTO/
    "record FeedPoint zeros:2\n";                // 332: invalid, writes nothing

TEST(ConvertRecords, TellsWhichRecordWroteEachLine) {
  std::string apt;
  // Operation is record 1 and writes nothing, so it has no event; neither do the opening and the
  // invalid last record. Each first line is the previous one plus its count: 4 + 1 = 5, 5 + 4 = 9.
  EXPECT_EQ(LineOriginsOf(kToolAndMove, 120, apt), "MillToolShort@100#2:4+1;ToolChange@120#3:5+4;FeedPoint@318#4:9+3;");
  // The invalid last record ends the run, so END and FINI are missing here.
  EXPECT_EQ(apt, Opening() + CrLf({"CUTTER/0.5,0", "LOADTL/1,LENGTH,2,OSETNO,1", "SPINDL/RPM,0,CLW", "COOLNT/OFF",
                                   "SELECT/0", "MULTAX/OFF", "FEDRAT/IPM,2", "GOTO/1,0,0"}));
}

TEST(ConvertRecords, CountsEveryLineOfABrokenStatement) {
  // At 12 columns LOADTL/ takes three lines ("LOADTL/1,$", "LENGTH,2,$",
  // "OSETNO,1") and SPINDL/ two ("SPINDL/RPM,$", "0,CLW").
  std::string apt;
  EXPECT_EQ(LineOriginsOf(kToolAndMove, 12, apt), "MillToolShort@100#2:4+1;ToolChange@120#3:5+7;FeedPoint@318#4:12+3;");
  EXPECT_NE(apt.find("\r\nLOADTL/1,$\r\nLENGTH,2,$\r\nOSETNO,1\r\n"), std::string::npos) << apt;
}

}  // namespace

}  // namespace quorlan
