// The real program as a user starts it: exit statuses, what it says on
// standard error, and the picture it leaves.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

#ifdef QUORLAN_PREVIEW_EXECUTABLE

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

struct Started {
  int status = -1;
  std::string errors;
};

/// Runs the program in `dir` without a display; arguments in single quotes.
Started Start(const TempDir& dir, const std::vector<std::string>& arguments) {
  std::string command =
      "cd '" + dir.path().string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" + QUORLAN_PREVIEW_EXECUTABLE + "'";
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  command += " >stdout.txt 2>stderr.txt </dev/null";
  const int raw = std::system(command.c_str());
  Started started;
  started.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  started.errors = ReadFile(dir / "stderr.txt");
  return started;
}

TEST(PreviewExecutable, WritesTheSvgAndSaysWhatItPassedOver) {
  TempDir dir;
  WriteFile(dir / "part.apt", "UNITS/MM\nCOOLNT/ON\nGOTO/0,0,0\nGOTO/10,0,0\nCOOLNT/OFF\n");
  const Started started = Start(dir, {"part.apt", "-o", "part.svg"});
  EXPECT_EQ(started.status, 0) << started.errors;
  EXPECT_NE(started.errors.find("passed over: COOLNT=2"), std::string::npos) << started.errors;
  EXPECT_NE(started.errors.find("wrote part.svg: 2 moves"), std::string::npos) << started.errors;
  EXPECT_EQ(ReadFile(dir / "part.svg").rfind("<?xml", 0), 0u);
}

TEST(PreviewExecutable, ExitStatuses) {
  TempDir dir;
  WriteFile(dir / "part.apt", "GOTO/0,0,0\n");
  WriteFile(dir / "bad.inc",
            incasm::Assemble("header\nFeedPoint 1 2 3\nrecord FeedPoint f32:1 f32:2 f32:3 hex:0000\n"));
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* says;
  } cases[] = {
      {{}, 2, "No input file."},
      {{"part.apt", "-o", "part.txt"}, 2, "must end in .svg, .png or .html"},
      {{"part.apt", "-o", "part.apt.svg", "--size", "10x10"}, 2, "--size must be from"},
      {{"missing.apt", "-o", "missing.svg"}, 1, "Cannot read \"missing.apt\": No such file or directory"},
      {{"bad.inc", "-o", "bad.svg"}, 1, "Invalid INC record encountered"},
      {{"part.apt", "-o", "no-folder/part.svg"}, 1, "Cannot write the picture \"no-folder/part.svg\"."},
      {{"part.apt", "-o", "no-folder/part.html"}, 1, "Cannot write the page \"no-folder/part.html\"."},
      {{"bad.inc", "-o", "bad.html"}, 1, "Invalid INC record encountered"},
      {{"--help"}, 0, ""},
  };
  for (const auto& c : cases) {
    const Started started = Start(dir, c.arguments);
    const std::string line = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(started.status, c.status) << line << ": " << started.errors;
    EXPECT_NE(started.errors.find(c.says), std::string::npos) << line << ": " << started.errors;
  }
  // A conversion that stops early still leaves the picture of what came before.
  EXPECT_TRUE(fs::exists(dir / "bad.svg"));
  // So does the page, which says where the conversion stopped.
  EXPECT_NE(ReadFile(dir / "bad.html").find("\"problem\":\"Invalid INC record encountered\""), std::string::npos);
}

TEST(PreviewExecutable, PictureNeverReplacesTheInput) {
  TempDir dir;
  WriteFile(dir / "part.svg", "GOTO/0,0,0\n");
  const Started started = Start(dir, {"part.svg", "-o", "part.svg"});
  EXPECT_EQ(started.status, 2);
  EXPECT_EQ(ReadFile(dir / "part.svg"), "GOTO/0,0,0\n");
}

#ifdef QUORLAN_PREVIEW_PNG
TEST(PreviewExecutable, PngWithoutADisplay) {
  TempDir dir;
  WriteFile(dir / "part.apt", "GOTO/0,0,0\nGOTO/10,5,0\n");
  const Started started = Start(dir, {"part.apt", "-o", "part.png", "--size", "640x480"});
  EXPECT_EQ(started.status, 0) << started.errors;
  EXPECT_EQ(ReadFile(dir / "part.png").substr(1, 3), "PNG");
}
#endif

}  // namespace

#endif  // QUORLAN_PREVIEW_EXECUTABLE
