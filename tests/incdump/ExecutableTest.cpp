// The incdump program as a user runs it: its text goes through the incasm
// program back to the same file; bad arguments and files are refused with
// a message and a non-zero exit; names outside the ANSI code page work on
// Windows too.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "tests/incdump/DumpSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

using testsupport::ProgramOutcome;
using testsupport::RunInFolder;

ProgramOutcome Incasm(const testsupport::TempDir& dir, const std::vector<std::string>& arguments) {
  return RunInFolder(dir.path(), INCASM_EXECUTABLE, arguments);
}
ProgramOutcome Incdump(const testsupport::TempDir& dir, const std::vector<std::string>& arguments) {
  return RunInFolder(dir.path(), INCDUMP_EXECUTABLE, arguments);
}

TEST(IncdumpProgram, TheExamplePartRoundTripsThroughBothPrograms) {
  testsupport::TempDir dir;
  const std::string example = (testsupport::SourceDir() / "examples/part.incasm").string();
  ASSERT_EQ(Incasm(dir, {example, "part.inc"}).status, 0);
  const ProgramOutcome dumped = Incdump(dir, {"part.inc"});
  ASSERT_EQ(dumped.status, 0) << dumped.errors;
  EXPECT_EQ(dumped.errors, "");
  EXPECT_TRUE(dumped.output.starts_with("header                                    # @0\n")) << dumped.output;
  testsupport::WriteFile(dir / "part.txt", dumped.output);
  ASSERT_EQ(Incasm(dir, {"part.txt", "back.inc"}).status, 0);
  EXPECT_EQ(testsupport::ReadFile(dir / "back.inc"), testsupport::ReadFile(dir / "part.inc"));

  // From a byte inside the second record: the tail from that record on.
  const ProgramOutcome tail = Incdump(dir, {"--offset", "0x70", "part.inc"});
  ASSERT_EQ(tail.status, 0) << tail.errors;
  EXPECT_TRUE(tail.output.starts_with("# from byte 106, the record that holds byte 112:")) << tail.output;
  const std::string whole = testsupport::ReadFile(dir / "part.inc");
  const std::vector<std::uint8_t> assembled = incasm::Assemble(tail.output);
  EXPECT_EQ(std::string(assembled.begin(), assembled.end()), whole.substr(106));
}

TEST(IncdumpProgram, BadArgumentsAndFilesAreRefused) {
  testsupport::TempDir dir;
  testsupport::WriteFile(dir / "small.inc", incasm::Assemble("header\nStop"));
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string errorsStart;
  } cases[] = {
      {{}, 2, "usage: incdump"},
      {{"a.inc", "b.inc"}, 2, "usage: incdump"},
      {{"--offset", "x", "small.inc"}, 2, "incdump: --offset needs a byte offset, not \"x\""},
      {{"--offset", "96", "small.inc"}, 1, "incdump: offset 96 is beyond the end of the file (96 bytes)"},
      {{"missing.inc"}, 1, "incdump: Unable to open INC file \"missing.inc\": " + testsupport::MissingFileReason()},
      {{"."}, 1, "incdump: Unable to open INC file \".\": Is a directory"},
  };
  for (const auto& c : cases) {
    const ProgramOutcome run = Incdump(dir, c.arguments);
    const std::string line = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(run.status, c.status) << line;
    EXPECT_TRUE(run.errors.starts_with(c.errorsStart)) << line << ": " << run.errors;
  }
  const ProgramOutcome help = Incdump(dir, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.output.starts_with("usage: incdump")) << help.output;
}

// Both programs take their arguments as UTF-8 on every system: on Windows
// from the wide command line, as argv there is in the ANSI code page.
TEST(IncdumpProgram, NamesOutsideTheAnsiCodePageRoundTrip) {
  testsupport::TempDir dir;
  const std::string folder = "Teile ü";
  const std::string part = folder + "/部品";
  std::filesystem::create_directory(dir.path() / platform::PathFromUtf8(folder));
  testsupport::WriteFile(dir.path() / platform::PathFromUtf8(part + ".incasm"),
                         std::string("header\nFeedPoint 1 2 3\n"));
  const ProgramOutcome assembled = Incasm(dir, {part + ".incasm", part + ".inc"});
  ASSERT_EQ(assembled.status, 0) << assembled.errors;
  const ProgramOutcome dumped = Incdump(dir, {part + ".inc"});
  ASSERT_EQ(dumped.status, 0) << dumped.errors;
  const std::vector<std::uint8_t> expected = incasm::Assemble("header\nFeedPoint 1 2 3\n");
  EXPECT_EQ(testsupport::ReadFile(dir.path() / platform::PathFromUtf8(part + ".inc")),
            std::string(expected.begin(), expected.end()));
  EXPECT_EQ(incasm::Assemble(dumped.output), expected);
  const ProgramOutcome missing = Incdump(dir, {part + "-fehlt.inc"});
  EXPECT_EQ(missing.errors,
            "incdump: Unable to open INC file \"" + part + "-fehlt.inc\": " + testsupport::MissingFileReason() + "\n");
}

}  // namespace

}  // namespace quorlan
