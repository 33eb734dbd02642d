// The counts a run hands to its observer at the end, on success and after a
// failure, and the failure text with its location line.

#include <gtest/gtest.h>

#include <sstream>

#include "driver/FailureMessage.h"
#include "driver/RunConversion.h"
#include "inc/RecordTypes.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

// Runs small assembled INC files through the conversion in memory and checks what reaches the
// observer: the summary counts and the message text. Convert drops the APT text and the return
// value, so these tests judge a run by its observer alone. The observer counts the finish calls
// besides keeping the latest summary, so a second call would show up. The failure text is also
// checked directly, without a run.
class SummaryObserver : public context::IConversionObserver {
 public:
  void ShowMessage(const std::string& text) override { messages += text + "\n"; }
  void ConversionFinished(const context::ConversionSummary& summary) override {
    ++finished;
    last = summary;
  }
  std::string messages;
  int finished = 0;
  context::ConversionSummary last;
};

SummaryObserver Convert(const std::string& incasm, bool debug = false) {
  const std::vector<std::uint8_t> bytes = incasm::Assemble(incasm);
  context::ConversionSettings settings = testsupport::SettingsFromArgs(debug ? "-DEBUG" : "");
  std::ostringstream apt;
  SummaryObserver observer;
  driver::ConvertBytesToStream(inc::Bytes(bytes.data(), bytes.size()), settings, apt, observer);
  return observer;
}

TEST(ConversionSummary, CountsRecordsUnknownTypesSilentToolChangesToolsAndStatements) {
  const SummaryObserver run = Convert(
      "header\nToolChange tool=4\nrecord 250\nOperation 5\nToolChange tool=7\nCuttingFeed 10\n"
      "ToolChangeShort tool=9\nrecord 250 hex:01020304\nrecord 251\nFeedPoint 1 2 3\n");
  ASSERT_EQ(run.finished, 1);
  const context::ConversionSummary& s = run.last;
  EXPECT_EQ(s.recordsRead, 9u) << "the CuttingFeed the tool change consumed counts too";
  EXPECT_EQ(s.recordsByType[inc::type::ToolChange], 2u);
  EXPECT_EQ(s.recordsByType[inc::type::CuttingFeed], 1u);
  EXPECT_EQ(s.recordsByType[250], 2u);
  EXPECT_EQ(s.unknownTypes, (std::map<std::uint8_t, std::uint64_t>{{250, 2}, {251, 1}}));
  // Tool 4 comes before the first Operation, so its change counts as ignored and 4 is missing from
  // the tool numbers, though recordsByType still includes that record.
  EXPECT_EQ(s.ignoredToolChanges, 1u);
  EXPECT_EQ(s.toolNumbers, (std::set<std::int32_t>{7, 9}));
  EXPECT_GT(s.statements, 5u);
  // The expected size comes from assembling the same source again, so this text has to change
  // together with the one given to Convert.
  EXPECT_EQ(s.inputBytes, incasm::Assemble("header\nToolChange tool=4\nrecord 250\nOperation 5\nToolChange tool=7\n"
                                           "CuttingFeed 10\nToolChangeShort tool=9\nrecord 250 hex:01020304\n"
                                           "record 251\nFeedPoint 1 2 3\n")
                              .size());
  EXPECT_EQ(run.messages, "");
}

TEST(ConversionSummary, AFailedRunStillReportsWhatItRead) {
  const SummaryObserver run = Convert("header\nStop\nrecord 250\nrecord FeedPoint zeros:2\nStop");
  EXPECT_EQ(run.finished, 1);
  // The faulty FeedPoint counts as read and the Stop behind it does not: Stop, 250 and FeedPoint
  // make 3.
  EXPECT_EQ(run.last.recordsRead, 3u);
  EXPECT_EQ(run.last.unknownTypes.at(250), 1u);
  // The 94 header bytes and two records of 2 bytes each put the fault at byte 98.
  EXPECT_EQ(run.messages,
            "Invalid INC record encountered\nOrt: Byte 98, Eintrag 3, Typ 1 (FeedPoint), Länge 2 statt 12 Bytes\n");
  const SummaryObserver header = Convert("header version=3");
  EXPECT_EQ(header.finished, 1);
  EXPECT_EQ(header.last.recordsRead, 0u);
}

TEST(FailureMessage, OnlyLocatedErrorsGetASecondLine) {
  EXPECT_EQ(driver::FailureMessage(std::runtime_error("Unable to open apt stream")), "Unable to open apt stream");
  EXPECT_EQ(driver::FailureMessage(inc::FormatError()), inc::kMessage104);
  // The offset is beyond the signed 32-bit range and must still print as it is; with an empty
  // fault the line ends after the type name.
  EXPECT_EQ(driver::FailureMessage(inc::RecordError("Invalid units", inc::RecordLocation{4000000000, 7, 238, {}})),
            "Invalid units\nOrt: Byte 4000000000, Eintrag 7, Typ 238 (HighFeed)");
  EXPECT_EQ(driver::LocationLine({120, 2, 229, inc::LengthFault{inc::LengthFault::Kind::CutOff, 1, 6}}),
            "Ort: Byte 120, Eintrag 2, Typ 229 (unbekannt), abgeschnitten: 1 von 6 Bytes vorhanden");
}

}  // namespace

}  // namespace quorlan
