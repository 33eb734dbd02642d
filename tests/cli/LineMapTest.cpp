// -LINEMAP through the real program: beside the APT file a map of which INC
// record wrote which lines, each row checked against the APT text and against
// what incdump shows at the row's byte offset. The APT file itself stays
// byte for byte what a run without the switch writes.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

#if defined(QUORLAN_EXECUTABLE) && defined(INCDUMP_EXECUTABLE)

namespace fs = std::filesystem;
using programrun::Start;
using programrun::Started;
using testsupport::NamesIn;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

struct Row {
  std::uint64_t first = 0, last = 0, offset = 0, number = 0;
  int type = -1;
  std::string name;
};

/// Lines split at `end`; a last piece without it counts too.
std::vector<std::string> Split(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t next = text.find(end, at);
    if (next == std::string::npos) {
      lines.push_back(text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, next - at));
    at = next + end.size();
  }
  return lines;
}

/// The run's switches as the map's second line gives them.
std::string MapSwitches(const std::string& text) {
  const std::vector<std::string> lines = Split(text, "\r\n");
  if (lines.size() < 2 || !lines[1].starts_with("# switches\t")) return "(no switches line)";
  return lines[1].substr(std::string("# switches\t").size());
}

std::vector<Row> ReadMap(const std::string& text) {
  const std::vector<std::string> lines = Split(text, "\r\n");
  EXPECT_GE(lines.size(), 2u);
  if (lines.size() < 2) return {};
  EXPECT_EQ(lines[0], "# first-line\tlast-line\tbyte-offset\trecord-number\ttype-code\ttype-name");
  EXPECT_TRUE(lines[1].starts_with("# switches\t")) << lines[1];
  std::vector<Row> rows;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::vector<std::string> fields = Split(lines[i], "\t");
    EXPECT_EQ(fields.size(), 6u) << lines[i];
    if (fields.size() != 6) continue;
    rows.push_back({std::stoull(fields[0]), std::stoull(fields[1]), std::stoull(fields[2]), std::stoull(fields[3]),
                    std::stoi(fields[4]), fields[5]});
  }
  return rows;
}

std::string RunIncdump(const TempDir& dir, const std::vector<std::string>& arguments) {
  const testsupport::ProgramOutcome run = testsupport::RunInFolder(dir.path(), INCDUMP_EXECUTABLE, arguments);
  EXPECT_EQ(run.status, 0) << run.errors;
  return run.output;
}

/// incdump's record lines (the header's first), without their line ends.
std::vector<std::string> DumpLines(const std::string& dump) {
  std::vector<std::string> lines;
  for (const std::string& line : Split(dump, "\n"))
    if (!line.starts_with("# ")) lines.push_back(line);
  return lines;
}

std::string ExamplePart(const TempDir& dir) {
  const std::string incasm = ReadFile(testsupport::SourceDir() / "examples/part.incasm");
  WriteFile(dir / "part.inc", incasm::Assemble(incasm));
  return incasm;
}

TEST(LineMap, EveryLineOfTheExamplePartBetweenOpeningAndEndHasTheRecordIncdumpShowsAtItsOffset) {
  TempDir dir;
  ExamplePart(dir);
  const Started plain = Start(dir, {"-I", "part.inc", "-O", "plain.apt", "-NOSAVE"});
  ASSERT_EQ(plain.status, 0) << plain.errors;
  const Started mapped = Start(dir, {"-I", "part.inc", "-O", "part.apt", "-NOSAVE", "-LINEMAP"});
  ASSERT_EQ(mapped.status, 0) << mapped.errors;
  EXPECT_EQ(mapped.errors, plain.errors);
  EXPECT_EQ(ReadFile(dir / "part.apt"), ReadFile(dir / "plain.apt"));
  // Nothing else is left beside them: no temporary file, no map for the run without the switch.
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"part.apt", "part.apt.linemap", "part.inc", "plain.apt"}));

  const std::vector<std::string> apt = Split(ReadFile(dir / "part.apt"), "\r\n");
  const std::vector<Row> rows = ReadMap(ReadFile(dir / "part.apt.linemap"));
  ASSERT_FALSE(rows.empty());
  // The opening (banner, PARTNO/, UNITS/) and the closing END and FINI belong to no record;
  // every line between them belongs to exactly one row, in order.
  EXPECT_EQ(rows.front().first, 4u);
  ASSERT_GE(apt.size(), 2u);
  EXPECT_EQ(rows.back().last, apt.size() - 2);
  EXPECT_EQ(apt[apt.size() - 2], "END");
  EXPECT_EQ(apt.back(), "FINI");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_LE(rows[i].first, rows[i].last);
    if (i == 0) continue;
    EXPECT_EQ(rows[i].first, rows[i - 1].last + 1) << "row " << i;
    EXPECT_GT(rows[i].number, rows[i - 1].number);
  }

  // incdump's whole text has the header and then one line per record, so
  // record n is its line n, whose comment gives the record's offset, number
  // and type as the map does.
  const std::vector<std::string> dump = DumpLines(RunIncdump(dir, {"part.inc"}));
  for (const Row& row : rows) {
    ASSERT_LT(row.number, dump.size());
    const std::string& line = dump[row.number];
    const std::string comment = "# @" + std::to_string(row.offset) + " record " + std::to_string(row.number) +
                                ", type " + std::to_string(row.type);
    EXPECT_TRUE(line.ends_with(comment) || line.find(comment + " (") != std::string::npos) << line;
    EXPECT_TRUE(line.starts_with(row.name + " ")) << line;
    const std::vector<std::string> from =
        DumpLines(RunIncdump(dir, {"--offset", std::to_string(row.offset), "part.inc"}));
    ASSERT_FALSE(from.empty());
    EXPECT_EQ(from.front(), line);
  }

  // By hand from examples/part.incasm and the offsets in the README: the
  // first drill point is the 25th record, a CyclePoint (82) at byte 1330, and
  // writes the GOTO to it; the first 5-axis move is the 35th, a RapidPointAxis
  // (100) at byte 1814. The CuttingFeed at 1806 writes nothing itself (its
  // FEDRAT/ comes with the next feed move), so it has no row.
  const auto rowAt = [&](std::uint64_t offset) {
    for (const Row& row : rows)
      if (row.offset == offset) return row;
    return Row{};
  };
  const Row drill = rowAt(1330);
  EXPECT_EQ(drill.number, 25u);
  EXPECT_EQ(drill.type, 82);
  EXPECT_EQ(drill.name, "CyclePoint");
  bool gotoFound = false;
  for (std::uint64_t line = drill.first; line <= drill.last && line <= apt.size(); ++line)
    gotoFound = gotoFound || apt[line - 1] == "GOTO/10,10,0";
  EXPECT_TRUE(gotoFound);
  const Row axis = rowAt(1814);
  EXPECT_EQ(axis.number, 35u);
  EXPECT_EQ(axis.type, 100);
  EXPECT_EQ(axis.name, "RapidPointAxis");
  EXPECT_EQ(axis.last - axis.first, 1u);  // RAPID, then the GOTO
  EXPECT_EQ(rowAt(1806).type, -1);
}

TEST(LineMap, BrokenStatementsCountEveryLine) {
  TempDir dir;
  ExamplePart(dir);
  const Started run = Start(dir, {"-I", "part.inc", "-O", "narrow.apt", "-NOSAVE", "-LINEMAP", "-WIDTH", "12"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<std::string> apt = Split(ReadFile(dir / "narrow.apt"), "\r\n");
  const std::vector<Row> rows = ReadMap(ReadFile(dir / "narrow.apt.linemap"));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().last, apt.size() - 2);
  // Every row starts a statement: the line before it does not continue.
  for (const Row& row : rows) {
    ASSERT_LE(row.last, apt.size());
    if (row.first > 1) {
      EXPECT_FALSE(apt[row.first - 2].ends_with("$")) << row.first;
    }
    EXPECT_FALSE(apt[row.last - 1].ends_with("$")) << row.last;
  }
}

TEST(LineMap, ATextWithALineFeedIsTwoLinesAndEveryLaterRowCountsThem) {
  // PARTNO/PN1 and PN2 are two lines of the APT file, so STOP is its fifth.
  TempDir dir;
  WriteFile(dir / "text.inc", incasm::Assemble("header\nText \"PN1\\x0APN2\"\nStop\nRawText \"A\\x0DB\"\nStop\n"));
  const Started run = Start(dir, {"-I", "text.inc", "-O", "text.apt", "-NOSAVE", "-LINEMAP"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<std::string> apt = Split(ReadFile(dir / "text.apt"), "\r\n");
  ASSERT_EQ(apt.size(), 10u);
  EXPECT_EQ(apt[1], "PARTNO/PN1");
  EXPECT_EQ(apt[2], "PN2");
  EXPECT_EQ(apt[4], "STOP");
  EXPECT_EQ(apt[5], "A");  // the raw text's carriage return ends a line in the file as well
  EXPECT_EQ(apt[6], "B");
  EXPECT_EQ(apt[7], "STOP");
  const std::vector<Row> rows = ReadMap(ReadFile(dir / "text.apt.linemap"));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "Stop");
  EXPECT_EQ(rows[0].first, 5u);
  EXPECT_EQ(rows[0].last, 5u);
  EXPECT_EQ(rows[1].name, "RawText");
  EXPECT_EQ(rows[1].first, 6u);
  EXPECT_EQ(rows[1].last, 7u);
  EXPECT_EQ(rows[2].first, 8u);
  EXPECT_EQ(rows[2].last, 8u);
}

TEST(LineMap, TheMapNamesTheSwitchesOfTheRun) {
  TempDir dir;
  ExamplePart(dir);
  const struct {
    std::vector<std::string> switches;
    const char* line;
  } cases[] = {
      {{}, "-F 360 -R 360 -PRECISION 6 -VPRECISION 10 -WIDTH 120"},
      {{"-W", "-WIDTH", "40", "-F", "2.5"}, "-W -F 2.5 -R 360 -PRECISION 6 -VPRECISION 10 -WIDTH 40"},
      // -M turns on -W as well.
      {{"-M", "-5", "-PRECISION", "3"}, "-W -M -5 -F 360 -R 360 -PRECISION 3 -VPRECISION 10 -WIDTH 120"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"-I", "part.inc", "-O", "part.apt", "-NOSAVE", "-LINEMAP"};
    arguments.insert(arguments.end(), c.switches.begin(), c.switches.end());
    const Started run = Start(dir, arguments);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(MapSwitches(ReadFile(dir / "part.apt.linemap")), c.line);
  }
}

TEST(LineMap, FolderModeWritesAMapBesideEachAptFile) {
  TempDir dir;
  fs::create_directories(dir / "in");
  const std::string part = ExamplePart(dir);
  WriteFile(dir / "in/a.inc", incasm::Assemble(part));
  WriteFile(dir / "in/b.inc", incasm::Assemble("header\nOperation 5\nToolChange tool=2\nFeedPoint 1 2 3\n"));
  const Started folder = Start(dir, {"-I", "in", "-O", "out", "-NOSAVE", "-LINEMAP", "-J", "2"});
  ASSERT_EQ(folder.status, 0) << folder.errors;
  EXPECT_EQ(NamesIn(dir / "out"), (std::vector<std::string>{"a.apt", "a.apt.linemap", "b.apt", "b.apt.linemap"}));
  ASSERT_EQ(Start(dir, {"-I", "part.inc", "-O", "single.apt", "-NOSAVE", "-LINEMAP"}).status, 0);
  EXPECT_EQ(ReadFile(dir / "out/a.apt.linemap"), ReadFile(dir / "single.apt.linemap"));
  const std::vector<Row> b = ReadMap(ReadFile(dir / "out/b.apt.linemap"));
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].name, "ToolChange");
  EXPECT_EQ(b[0].offset, 100u);  // 94-byte header, then Operation (2 + 4 bytes)
  EXPECT_EQ(b[0].number, 2u);
  EXPECT_EQ(b[1].name, "FeedPoint");
  EXPECT_EQ(b[1].number, 3u);
  EXPECT_EQ(b[1].last, Split(ReadFile(dir / "out/b.apt"), "\r\n").size() - 2);
}

TEST(LineMap, AFailureOnTheIncFileLeavesTheMapOfTheLinesItWrote) {
  TempDir dir;
  WriteFile(dir / "cut.inc",
            incasm::Assemble("header\nOperation 5\nToolChange tool=2\nFeedPoint 1 2 3\nrecord FeedPoint zeros:2\n"));
  const Started run = Start(dir, {"-I", "cut.inc", "-O", "cut.apt", "-NOSAVE", "-LINEMAP"});
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> apt = Split(ReadFile(dir / "cut.apt"), "\r\n");
  const std::vector<Row> rows = ReadMap(ReadFile(dir / "cut.apt.linemap"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.back().name, "FeedPoint");
  EXPECT_EQ(rows.back().last, apt.size());  // no END or FINI after a failure
}

TEST(LineMap, ARunThatWritesNoAptFileLeavesAnEarlierMapAsItWas) {
  TempDir dir;
  WriteFile(dir / "part.apt.linemap", std::string("earlier\n"));
  const Started run = Start(dir, {"-I", "missing.inc", "-O", "part.apt", "-NOSAVE", "-LINEMAP"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(ReadFile(dir / "part.apt.linemap"), "earlier\n");
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"part.apt.linemap"}));
}

TEST(LineMap, NoMapBesideADevice) {
#ifdef _WIN32
  const std::string device = "NUL";
#else
  const std::string device = "/dev/null";
#endif
  TempDir dir;
  WriteFile(dir / "part.inc", incasm::Assemble("header\nFeedPoint 1 2 3\n"));
  const Started run = Start(dir, {"-I", "part.inc", "-O", device, "-NOSAVE", "-LINEMAP"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "quorlan: Warnung: keine Zeilenkarte \"" + device + ".linemap\": die APT-Ausgabe \"" + device +
                            "\" ist keine Datei\n");
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"part.inc"});
#ifndef _WIN32
  EXPECT_FALSE(fs::exists(device + ".linemap"));  // on Windows NUL.linemap is the device again
#endif
}

}  // namespace

#endif

}  // namespace quorlan
