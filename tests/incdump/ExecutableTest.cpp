// The incdump program as a user runs it: its text goes through the incasm
// program back to the same file; bad arguments and files are refused with
// a message and a non-zero exit.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>

#include "tests/incdump/DumpSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

#ifdef _WIN32
// These start the program through a POSIX shell (quoting, redirections, exit
// status from wait); on Windows the program is run by
// scripts/run-windows-tests.sh instead.
TEST(IncdumpExecutable, NeedsAPosixShell) { GTEST_SKIP() << "starts the program through a POSIX shell"; }
#else

namespace {

struct Finished {
  int status = -1;
  std::string output, errors;
};

Finished RunProgram(const testsupport::TempDir& dir, const std::string& arguments) {
  const std::string command =
      std::string("cd '") + dir.path().string() + "' && " + arguments + " >stdout.txt 2>stderr.txt </dev/null";
  const int raw = std::system(command.c_str());
  Finished run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.output = testsupport::ReadFile(dir / "stdout.txt");
  run.errors = testsupport::ReadFile(dir / "stderr.txt");
  return run;
}

TEST(IncdumpProgram, TheExamplePartRoundTripsThroughBothPrograms) {
  testsupport::TempDir dir;
  const std::string incasm = INCASM_EXECUTABLE, incdump = INCDUMP_EXECUTABLE;
  const std::string example = (testsupport::SourceDir() / "examples/part.incasm").string();
  ASSERT_EQ(RunProgram(dir, incasm + " '" + example + "' part.inc").status, 0);
  const Finished dumped = RunProgram(dir, incdump + " part.inc");
  ASSERT_EQ(dumped.status, 0) << dumped.errors;
  EXPECT_EQ(dumped.errors, "");
  EXPECT_TRUE(dumped.output.starts_with("header                                    # @0\n")) << dumped.output;
  testsupport::WriteFile(dir / "part.txt", dumped.output);
  ASSERT_EQ(RunProgram(dir, incasm + " part.txt back.inc").status, 0);
  EXPECT_EQ(testsupport::ReadFile(dir / "back.inc"), testsupport::ReadFile(dir / "part.inc"));

  // From a byte inside the second record: the tail from that record on.
  const Finished tail = RunProgram(dir, incdump + " --offset 0x70 part.inc");
  ASSERT_EQ(tail.status, 0) << tail.errors;
  EXPECT_TRUE(tail.output.starts_with("# from byte 106, the record that holds byte 112:")) << tail.output;
  const std::string whole = testsupport::ReadFile(dir / "part.inc");
  const std::vector<std::uint8_t> assembled = incasm::Assemble(tail.output);
  EXPECT_EQ(std::string(assembled.begin(), assembled.end()), whole.substr(106));
}

TEST(IncdumpProgram, BadArgumentsAndFilesAreRefused) {
  testsupport::TempDir dir;
  testsupport::WriteFile(dir / "small.inc", incasm::Assemble("header\nStop"));
  const std::string incdump = INCDUMP_EXECUTABLE;
  const struct {
    std::string arguments;
    int status;
    std::string errorsStart;
  } cases[] = {
      {"", 2, "usage: incdump"},
      {"a.inc b.inc", 2, "usage: incdump"},
      {"--offset x small.inc", 2, "incdump: --offset needs a byte offset, not \"x\""},
      {"--offset 96 small.inc", 1, "incdump: offset 96 is beyond the end of the file (96 bytes)"},
      {"missing.inc", 1, "incdump: Unable to open INC file \"missing.inc\": No such file or directory"},
      {".", 1, "incdump: Unable to open INC file \".\": Is a directory"},
  };
  for (const auto& c : cases) {
    const Finished run = RunProgram(dir, incdump + " " + c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_TRUE(run.errors.starts_with(c.errorsStart)) << c.arguments << ": " << run.errors;
  }
  const Finished help = RunProgram(dir, incdump + " --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.output.starts_with("usage: incdump")) << help.output;
}

}  // namespace

#endif  // _WIN32
