// The warnings and the -STATS table made from a run's counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunReport.h"
#include "inc/RecordTypes.h"

namespace quorlan {

namespace {

// Feeds hand-filled run summaries to the functions that turn them into warning lines, message box
// text and the statistics table; no conversion runs here. WithUnknown sets only the counts of
// unknown record types, and a test adds the other fields it needs. The results are compared with
// exact German text, so a change of wording, plural or column spacing has to be made here too. The
// last tests cover how two summaries are added and how a keeper holds the final one.
context::ConversionSummary WithUnknown(std::initializer_list<std::pair<std::uint8_t, std::uint64_t>> counts) {
  context::ConversionSummary summary;
  for (const auto& [code, count] : counts) summary.unknownTypes[code] = count;
  return summary;
}

TEST(RunWarnings, ACleanRunHasNone) { EXPECT_TRUE(app::WarningLines(context::ConversionSummary{}, false).empty()); }

TEST(RunWarnings, UnknownRecordsAreCountedByTypeInOneLine) {
  // The total is the sum over the types, 1 + 3 = 4 in the second row. The types are listed by
  // ascending code, so 5 comes before 251 although it is given second. A total of 1 takes the
  // singular "Eintrag", and the debug flag changes only the end of the sentence.
  const struct {
    context::ConversionSummary summary;
    bool debug;
    const char* line;
  } cases[] = {
      {WithUnknown({{250, 1}}), false,
       "quorlan: Warnung: 1 Eintrag unbekannten Typs übersprungen (1 x Typ 250); -DEBUG schreibt sie als Kommentare "
       "in die APT-Datei"},
      {WithUnknown({{251, 1}, {5, 3}}), false,
       "quorlan: Warnung: 4 Einträge unbekannten Typs übersprungen (3 x Typ 5, 1 x Typ 251); -DEBUG schreibt sie als "
       "Kommentare in die APT-Datei"},
      {WithUnknown({{250, 2}}), true,
       "quorlan: Warnung: 2 Einträge unbekannten Typs übersprungen (2 x Typ 250); sie stehen als Kommentare in der "
       "APT-Datei"},
  };
  // Compares the whole vector, so a second line for another type would fail as well.
  for (const auto& c : cases) EXPECT_EQ(app::WarningLines(c.summary, c.debug), std::vector<std::string>{c.line});
}

TEST(RunWarnings, SilentToolChangesAreCountedAfterTheUnknownRecords) {
  context::ConversionSummary summary = WithUnknown({{250, 1}});
  summary.ignoredToolChanges = 1;
  // The optional third argument is put between the "Warnung: " prefix and the text.
  const std::vector<std::string> one = app::WarningLines(summary, false, "a.inc");
  // Stops the test here when a line is missing, because the lines are indexed next.
  ASSERT_EQ(one.size(), 2u);
  EXPECT_TRUE(one[0].starts_with("quorlan: Warnung: a.inc: 1 Eintrag unbekannten Typs")) << one[0];
  EXPECT_EQ(one[1],
            "quorlan: Warnung: a.inc: 1 Werkzeugwechsel schreibt nichts, weil keine Operation davor steht "
            "(Operationstyp 0)");
  // Without unknown records the tool change line stands alone, and a count of 3 needs the plural
  // verb "schreiben".
  summary.unknownTypes.clear();
  summary.ignoredToolChanges = 3;
  EXPECT_EQ(app::WarningLines(summary, false),
            std::vector<std::string>{"quorlan: Warnung: 3 Werkzeugwechsel schreiben nichts, weil keine Operation "
                                     "davor steht (Operationstyp 0)"});
}

TEST(RunWarnings, AMessageBoxShowsTheLinesWithoutTheirPrefix) {
  // Only the program's prefix goes; the file name "a.inc: " stays. A blank line separates two
  // warnings, with nothing after the last.
  EXPECT_EQ(app::WarningBoxText({"quorlan: Warnung: eins", "quorlan: Warnung: a.inc: zwei"}), "eins\n\na.inc: zwei");
  EXPECT_EQ(app::WarningBoxText({"ohne Vorsilbe"}), "ohne Vorsilbe");
  EXPECT_EQ(app::WarningBoxText({}), "");
}

TEST(RunStatistics, EveryKnownRecordTypeHasAFamilyAndUnknownOnesAreUnknown) {
  const struct {
    std::uint8_t code;
    const char* family;
  } cases[] = {
      {inc::type::FeedPoint, "Bewegung"},
      {inc::type::CutcomLeftPointAxis, "Bewegung"},
      {inc::type::ToolChange, "Werkzeuge"},
      {inc::type::SpindleSpeed, "Werkzeuge"},
      {inc::type::CyclePoint, "Zyklen"},
      {inc::type::TurningCycleData, "Zyklen"},
      {inc::type::Operation, "Einrichtung"},
      {inc::type::CurveKnot, "Einrichtung"},
      {inc::type::PrintText, "Texte"},
      {inc::type::Text, "Texte"},
      {inc::type::Stop, "Steuerung/Ereignis"},
      {223, "Steuerung/Ereignis"},
      {250, "unbekannt"},
      {5, "unbekannt"},
  };
  // The code is printed as an int, since a stream would show a uint8_t as a character.
  for (const auto& c : cases) EXPECT_EQ(app::RecordFamilyName(c.code), c.family) << int(c.code);
  // Ties the two tables together: a code is "unbekannt" exactly when its record type has no name.
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int code = 0; code < 256; ++code)
    EXPECT_EQ(app::RecordFamilyName(static_cast<std::uint8_t>(code)) == "unbekannt",
              inc::RecordType(static_cast<std::uint8_t>(code)).name.empty())
        << code;
}

TEST(RunStatistics, TheTableListsFamiliesInAFixedOrderWithTimeAndThroughput) {
  context::ConversionSummary summary;
  // With the 1.5 seconds below this gives 3,000,000 / 1.5 = 2.0 MB/s, a megabyte being 1,000,000
  // bytes.
  summary.inputBytes = 3'000'000;
  // Agrees with the counts by type below, 1 + 3 + 2. Families without a record get no row, so
  // "Werkzeuge" and "Zyklen" are absent from the table.
  summary.recordsRead = 6;
  summary.recordsByType[inc::type::PrintText] = 1;
  summary.recordsByType[inc::type::FeedPoint] = 3;
  summary.recordsByType[250] = 2;
  summary.statements = 11;
  summary.toolNumbers = {3, 7};
  EXPECT_EQ(app::StatisticsTable(summary, 1.5),
            "quorlan: Statistik\n"
            "  Einträge gelesen          6\n"
            "    Bewegung                3\n"
            "    Texte                   1\n"
            "    unbekannt               2\n"
            "  Anweisungen geschrieben   11\n"
            "  Werkzeuge benutzt         2\n"
            "  Zeit                      1.500 s\n"
            "  Durchsatz                 2.0 MB/s\n");
  // A run time of zero gives a dash where the throughput would need a division by zero.
  EXPECT_NE(app::StatisticsTable(summary, 0).find("  Durchsatz                 -\n"), std::string::npos);
}

TEST(RunStatistics, SummariesAddUp) {
  context::ConversionSummary total = WithUnknown({{250, 1}});
  total.recordsByType[1] = 2;
  total.toolNumbers = {1};
  total.statements = 5;
  context::ConversionSummary more = WithUnknown({{250, 2}, {251, 1}});
  more.recordsByType[1] = 3;
  more.toolNumbers = {1, 2};
  more.statements = 4;
  more.ignoredToolChanges = 1;
  more.inputBytes = 100;
  more.recordsRead = 9;
  // Tool 1 is in both summaries and must stay one entry, while type 250 adds up to 1 + 2 = 3 and
  // type 251 is new to the total.
  app::AddSummary(total, more);
  EXPECT_EQ(total.recordsByType[1], 5u);
  EXPECT_EQ(total.unknownTypes, (std::map<std::uint8_t, std::uint64_t>{{250, 3}, {251, 1}}));
  EXPECT_EQ(total.toolNumbers, (std::set<std::int32_t>{1, 2}));
  EXPECT_EQ(total.statements, 9u);
  EXPECT_EQ(total.ignoredToolChanges, 1u);
  EXPECT_EQ(total.inputBytes, 100u);
  EXPECT_EQ(total.recordsRead, 9u);
}

TEST(RunStatistics, TheKeeperPassesEverythingOnAndKeepsTheSummary) {
  context::CollectingObserver inner;
  app::SummaryKeeper keeper(inner);
  keeper.ShowMessage("eins");
  EXPECT_FALSE(keeper.finished());
  context::ConversionSummary summary;
  summary.statements = 4;
  keeper.ConversionFinished(summary);
  EXPECT_TRUE(keeper.finished());
  EXPECT_EQ(keeper.summary().statements, 4u);
  // The observer ends a message with a line feed. Equality also shows that finishing the
  // conversion added no message of its own.
  EXPECT_EQ(inner.messages, "eins\n");
}

}  // namespace

}  // namespace quorlan
