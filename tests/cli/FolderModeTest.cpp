// Folder mode through the real program: -I and -O name folders, every INC
// file is converted as the single-file command converts it, one line per
// file and a summary on standard error, and the exit status says whether
// every file converted.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

#ifdef QUORLAN_EXECUTABLE

namespace fs = std::filesystem;
using programrun::Remembered;
using programrun::Start;
using programrun::Started;
using testsupport::NamesIn;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Fixtures that exercise the switches: tool changes, texts, long lines, moves.
const char* const kParts[] = {
    ("header\nText \"BRACKET 12\"\nOperation 5\nToolChange tool=3 spindle=1200 coolant=1\n"
     "FeedPoint 1.23456789 2 3\nFeedPoint 4 5 6.5\n"),
    "header\nRapidPoint 0 0 10\nFeedPointAxis 1 2 3 axis=0,0.6,0.8\nArcCW 1 0 0 0 0 1 2 2 0 1\n",
    "header\nrecord 250 hex:0102\nPrintText \"A LONG TEXT THAT IS WRAPPED AT SOME COLUMN OR OTHER\"\nStop\n",
};

// Splits at line feeds and drops them. A final line feed adds no empty last line, so the size is
// the number of printed lines, and empty text gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Compares only the start of each line and accepts it at any position. The checks therefore need
// neither the rest of a line nor a fixed order of the files, which matters when several jobs run.
bool HasLineStartingWith(const std::string& text, const std::string& start) {
  const std::vector<std::string> lines = Lines(text);
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
}

TEST(FolderMode, ConvertsEveryIncFileByteForByteAsTheSingleFileCommandWithAnyJobCount) {
  TempDir dir;
  fs::create_directories(dir / "in/sub");
  // The extension comes in three spellings because a folder run must find INC files whatever their
  // case. The stems differ by more than case, so the three APT names cannot collide.
  const char* const names[] = {"a.inc", "B.INC", "c.Inc"};
  for (int i = 0; i < 3; ++i) WriteFile(dir / "in" / names[i], incasm::Assemble(kParts[i]));
  WriteFile(dir / "in/notes.txt", std::string("not an INC file"));
  // This is a valid INC file, so only its place in a subfolder can keep it from being converted.
  WriteFile(dir / "in/sub/deeper.inc", incasm::Assemble(kParts[0]));
  const std::vector<std::string> switches = {"-PRECISION", "3", "-WIDTH", "40", "-TOOLINFO", "-DEBUG", "-NOSAVE"};

  for (const char* stem : {"a", "B", "c"}) {
    // Rebuilds the exact spelling from the names above, since a case-sensitive file system would
    // not find B.inc for B.INC.
    const std::string name = std::string(stem) + (stem[0] == 'a' ? ".inc" : stem[0] == 'B' ? ".INC" : ".Inc");
    // The reference files go beside the input folder, not into it, so the folder runs below never
    // list them.
    std::vector<std::string> arguments = {"-I", "in/" + name, "-O", std::string("single-") + stem + ".apt"};
    arguments.insert(arguments.end(), switches.begin(), switches.end());
    ASSERT_EQ(Start(dir, arguments).status, 0) << name;
  }
  for (const char* jobs : {"1", "2", "0"}) {
    // Each job count gets its own output path, so no run can pass on files an earlier one left.
    // None of its three levels exists yet, so the program has to create them all.
    const std::string out = std::string("out-") + jobs + "/made/here";
    std::vector<std::string> arguments = {"-I", "in", "-O", out, "-J", jobs};
    arguments.insert(arguments.end(), switches.begin(), switches.end());
    const Started run = Start(dir, arguments);
    EXPECT_EQ(run.status, 0) << run.errors;
    // The expected names are in byte order, where a capital B comes before a small a. Comparing
    // the whole list also shows that notes.txt and sub/deeper.inc produced nothing.
    EXPECT_EQ(NamesIn(dir / out), (std::vector<std::string>{"B.apt", "a.apt", "c.apt"})) << "-J " << jobs;
    for (const char* stem : {"a", "B", "c"})
      EXPECT_EQ(ReadFile(dir / out / (std::string(stem) + ".apt")),
                ReadFile(dir / (std::string("single-") + stem + ".apt")))
          << stem << " with -J " << jobs;
    // The five entries are Text, Operation, ToolChange and two FeedPoint records; the header is
    // not counted.
    EXPECT_TRUE(HasLineStartingWith(run.errors, "a.inc: konvertiert, 5 Einträge, ")) << run.errors;
    EXPECT_TRUE(HasLineStartingWith(run.errors, "B.INC: konvertiert, 3 Einträge, ")) << run.errors;
    EXPECT_TRUE(HasLineStartingWith(run.errors, "c.Inc: konvertiert, 3 Einträge, ")) << run.errors;
    // Record 250 in the third fixture is the unknown one. It brings a warning but still counts
    // among the three entries, and the file counts as converted.
    EXPECT_TRUE(HasLineStartingWith(run.errors, "quorlan: Warnung: c.Inc: 1 Eintrag unbekannten Typs")) << run.errors;
    const std::vector<std::string> lines = Lines(run.errors);
    // Three file lines, one warning and the summary make five. This must be an ASSERT, because
    // back() below is undefined on an empty vector.
    ASSERT_EQ(lines.size(), 5u) << run.errors;
    EXPECT_TRUE(lines.back().starts_with("quorlan: 3 konvertiert, 0 fehlgeschlagen, 0 übersprungen, ")) << run.errors;
  }
  EXPECT_EQ(Remembered(dir), "none");
}

TEST(FolderMode, AFailedFileGivesStatusOneNamesWhereAndTheOthersStillConvert) {
  TempDir dir;
  fs::create_directories(dir / "in");
  WriteFile(dir / "in/good.inc", incasm::Assemble(kParts[1]));
  // The second FeedPoint (at byte 108, record 2) loses its last 5 bytes.
  std::vector<std::uint8_t> cut = incasm::Assemble("header\nFeedPoint 1 2 3\nFeedPoint 4 5 6");
  // A FeedPoint takes 14 bytes, 2 for the type and 12 for its data. After the 94-byte header the
  // second one starts at 94 + 14 = 108, and losing 5 bytes leaves 7 of its 12 data bytes.
  cut.resize(cut.size() - 5);
  WriteFile(dir / "in/cut.inc", cut);
  const Started run = Start(dir, {"-I", "in", "-O", "out", "-NOSAVE"});
  EXPECT_EQ(run.status, 1);
  // The truncated record is counted too, hence two entries and not one.
  EXPECT_TRUE(HasLineStartingWith(run.errors, "cut.inc: fehlgeschlagen, 2 Einträge, ")) << run.errors;
  EXPECT_NE(run.errors.find(" s: Invalid INC record encountered; Ort: Byte 108, Eintrag 2, Typ 1 (FeedPoint), "
                            "abgeschnitten: 7 von 12 Bytes vorhanden\n"),
            std::string::npos)
      << run.errors;
  EXPECT_TRUE(HasLineStartingWith(run.errors, "good.inc: konvertiert, 3 Einträge, ")) << run.errors;
  EXPECT_TRUE(HasLineStartingWith(run.errors, "quorlan: 1 konvertiert, 1 fehlgeschlagen, 0 übersprungen, "))
      << run.errors;
  EXPECT_TRUE(ReadFile(dir / "out/good.apt").ends_with("END\r\nFINI\r\n"));
  EXPECT_FALSE(ReadFile(dir / "out/cut.apt").ends_with("FINI\r\n")) << "a failed file keeps what came before";
}

TEST(FolderMode, WithCAnExistingAptFileIsSkippedWithoutAsking) {
  TempDir dir;
  fs::create_directories(dir / "in");
  fs::create_directories(dir / "out");
  WriteFile(dir / "in/a.inc", incasm::Assemble(kParts[0]));
  WriteFile(dir / "in/b.inc", incasm::Assemble(kParts[1]));
  // No conversion writes this text, so finding it again proves the file was left alone.
  WriteFile(dir / "out/a.apt", std::string("vorher"));
  // On a terminal the single-file command would ask; folder mode never does.
  const Started run = programrun::StartOnTerminal(dir, {"-I", "in", "-O", "out", "-C", "-NOSAVE"}, "");
  // A skipped file is not a failure, so the status stays 0.
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadFile(dir / "out/a.apt"), "vorher");
  EXPECT_TRUE(ReadFile(dir / "out/b.apt").ends_with("FINI\r\n"));
  EXPECT_EQ(run.errors.find("Überschreiben"), std::string::npos) << run.errors;
  EXPECT_TRUE(HasLineStartingWith(run.errors, "a.inc: übersprungen, a.apt existiert schon (-C)")) << run.errors;
  EXPECT_TRUE(HasLineStartingWith(run.errors, "quorlan: 1 konvertiert, 0 fehlgeschlagen, 1 übersprungen, "))
      << run.errors;
}

TEST(FolderMode, AnOutputThatIsAFileOrMissingIsAUsageError) {
  TempDir dir;
  fs::create_directories(dir / "in");
  WriteFile(dir / "in/a.inc", incasm::Assemble(kParts[0]));
  WriteFile(dir / "taken.apt", std::string("eine Datei"));
  const Started onFile = Start(dir, {"-I", "in", "-O", "taken.apt"});
  EXPECT_EQ(onFile.status, 2);
  // The whole text is compared, so no usage lines may follow this message, unlike the one for a
  // missing -O below.
  EXPECT_EQ(onFile.errors,
            "quorlan: Fehler: -I nennt den Ordner \"in\", also muss -O ein Ordner sein; \"taken.apt\" ist eine "
            "Datei.\n");
  EXPECT_EQ(ReadFile(dir / "taken.apt"), "eine Datei");

  // Without -O the dialog is not offered either, even with -D.
  const Started without = Start(dir, {"-I", "in", "-D"}, {"QT_QPA_PLATFORM=offscreen"});
  EXPECT_EQ(without.status, 2);
  EXPECT_TRUE(without.errors.starts_with(
      "quorlan: Fehler: -I nennt den Ordner \"in\"; dazu fehlt -O <Ausgabeordner>.\nAufruf: quorlan"))
      << without.errors;
  // Neither run had -NOSAVE, so this covers that a usage error leaves no remembered values behind.
  EXPECT_EQ(Remembered(dir), "none");
}

TEST(FolderMode, TheRememberedValuesAreWrittenOnceAtTheEnd) {
  TempDir dir;
  fs::create_directories(dir / "in");
  for (const char* name : {"a.inc", "b.inc"}) WriteFile(dir / "in" / name, incasm::Assemble(kParts[1]));
  const Started run = Start(dir, {"-I", "in", "-O", "out", "-PRECISION", "4", "-WIDTH", "64"});
  EXPECT_EQ(run.status, 0) << run.errors;
  // The vector precision was not given; 10 is the value a run uses without -VPRECISION. The space
  // in its key is stored as %20.
  EXPECT_EQ(Remembered(dir), "Precision=4;Vector%20Precision=10;Width=64;");
}

TEST(FolderMode, AnEmptyFolderConvertsNothingAndSucceeds) {
  TempDir dir;
  fs::create_directories(dir / "in");
  const Started run = Start(dir, {"-I", "in", "-O", "out", "-NOSAVE", "-STATS"});
  EXPECT_EQ(run.status, 0);
  // With no files there are no file lines, so the summary is the very first text.
  EXPECT_TRUE(run.errors.starts_with("quorlan: 0 konvertiert, 0 fehlgeschlagen, 0 übersprungen, ")) << run.errors;
  EXPECT_NE(run.errors.find("  Einträge gelesen          0\n"), std::string::npos) << run.errors;
  // The output folder is created even when nothing goes into it.
  EXPECT_TRUE(fs::is_directory(dir / "out"));
}

}  // namespace

#endif  // QUORLAN_EXECUTABLE

}  // namespace quorlan
