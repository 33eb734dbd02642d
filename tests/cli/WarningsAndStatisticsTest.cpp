// What the real program adds on standard error after a run: warnings about
// records that were passed over or wrote nothing, the -STATS table and the
// failure's second line. None of it reaches the APT file or the status.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

#ifdef QUORLAN_EXECUTABLE

using programrun::Start;
using programrun::Started;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Two tool changes before any operation (they write nothing), then one
// after it; three records of types the converter does not know.
const char kPart[] =
    "header\n"
    "ToolChange tool=1\n"
    "record 250 hex:0102\n"
    "ToolChangeShort tool=2\n"
    "Operation 5\n"
    "ToolChange tool=7 spindle=1000\n"
    "record 251\n"
    "FeedPoint 1 2 3\n"
    "record 250 hex:0304\n"
    "PrintText \"HALLO\"\n";

const std::string kUnknownLine =
    "quorlan: Warnung: 3 Einträge unbekannten Typs übersprungen (2 x Typ 250, 1 x Typ 251)";
const std::string kToolChangeLine =
    "quorlan: Warnung: 2 Werkzeugwechsel schreiben nichts, weil keine Operation davor steht (Operationstyp 0)\n";

TEST(RunWarnings, FollowTheConversionWithoutChangingTheAptFileOrTheStatus) {
  TempDir dir;
  WriteFile(dir / "part.inc", incasm::Assemble(kPart));
  const Started plain = Start(dir, {"-I", "part.inc", "-O", "part.apt", "-NOSAVE"});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.errors, kUnknownLine + "; -DEBUG schreibt sie als Kommentare in die APT-Datei\n" + kToolChangeLine);
  EXPECT_EQ(ReadFile(dir / "part.apt"), testsupport::ConvertFixture(kPart).apt);

  const Started debug = Start(dir, {"-I", "part.inc", "-O", "debug.apt", "-DEBUG", "-NOSAVE"});
  EXPECT_EQ(debug.status, 0);
  EXPECT_EQ(debug.errors, kUnknownLine + "; sie stehen als Kommentare in der APT-Datei\n" + kToolChangeLine);
  EXPECT_EQ(ReadFile(dir / "debug.apt"), testsupport::ConvertFixture(kPart, "-DEBUG").apt);
}

TEST(RunStatistics, STATSPrintsTheTableAfterTheRun) {
  TempDir dir;
  WriteFile(dir / "part.inc", incasm::Assemble(kPart));
  const Started run = Start(dir, {"-I", "part.inc", "-O", "part.apt", "-NOSAVE", "-STATS"});
  EXPECT_EQ(run.status, 0);
  const std::string apt = ReadFile(dir / "part.apt");
  // At width 120 no statement of this part is broken: one line, one statement.
  const std::size_t statements = static_cast<std::size_t>(std::count(apt.begin(), apt.end(), '\n'));
  const std::string counts =
      "quorlan: Statistik\n"
      "  Einträge gelesen          9\n"
      "    Bewegung                1\n"
      "    Werkzeuge               3\n"
      "    Einrichtung             1\n"
      "    Texte                   1\n"
      "    unbekannt               3\n"
      "  Anweisungen geschrieben   " +
      std::to_string(statements) +
      "\n"
      "  Werkzeuge benutzt         1\n";
  const std::string afterWarnings = run.errors.substr(run.errors.find("quorlan: Statistik"));
  ASSERT_TRUE(afterWarnings.starts_with(counts)) << run.errors;
  // The time and the throughput vary; their form does not.
  const std::string rest = afterWarnings.substr(counts.size());
  const std::string timeLine = rest.substr(0, rest.find('\n') + 1);
  const std::string rateLine = rest.substr(timeLine.size());
  EXPECT_TRUE(timeLine.starts_with("  Zeit                      ") && timeLine.ends_with(" s\n") &&
              timeLine[timeLine.size() - 7] == '.')
      << timeLine;
  EXPECT_TRUE(rateLine.starts_with("  Durchsatz                 ") &&
              (rateLine.ends_with(" MB/s\n") || rateLine.ends_with(" -\n")) &&
              rateLine.find('\n') == rateLine.size() - 1)
      << rateLine;
}

TEST(FailureLocation, ACutOffFileNamesTheRecordThatWasCut) {
  TempDir dir;
  const struct {
    const char* incasm;
    std::size_t dropped;
    std::string errors;
  } cases[] = {
      // The second FeedPoint starts at byte 94 + 14 = 108; 7 of its 12 payload bytes remain.
      {"header\nFeedPoint 1 2 3\nFeedPoint 4 5 6", 5,
       "Invalid INC record encountered\n"
       "Ort: Byte 108, Eintrag 2, Typ 1 (FeedPoint), abgeschnitten: 7 von 12 Bytes vorhanden\n"},
      // Only the type byte of the Stop after the 4-byte text record (at 94 + 4 = 98) is left.
      {"header\nPrintText \"AB\"\nStop", 1,
       "Ungültiges Format beim Lesen der INC Einträge vorgefunden!\n"
       "Ort: Byte 98, Eintrag 2, Typ 130 (Stop), Längenbyte fehlt (Dateiende)\n"},
      // A text record whose length says 8 bytes, cut after 3.
      {"header\nStop\nRawText \"ABCDEFGH\"", 5,
       "Ungültiges Format beim Lesen der INC Einträge vorgefunden!\n"
       "Ort: Byte 96, Eintrag 2, Typ 211 (RawText), abgeschnitten: 3 von 8 Bytes vorhanden\n"},
      // The header itself.
      {"header", 44,
       "Ungültiges Format beim Lesen der INC Einträge vorgefunden!\n"
       "Ort: Byte 0, Dateikopf (94 Bytes), abgeschnitten: 50 von 94 Bytes vorhanden\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> bytes = incasm::Assemble(c.incasm);
    bytes.resize(bytes.size() - c.dropped);
    WriteFile(dir / "cut.inc", bytes);
    const Started run = Start(dir, {"-I", "cut.inc", "-O", "cut.apt", "-NOSAVE"});
    EXPECT_EQ(run.status, 1) << c.incasm;
    EXPECT_EQ(run.errors, c.errors) << c.incasm;
  }
}

}  // namespace

#endif  // QUORLAN_EXECUTABLE

}  // namespace quorlan
