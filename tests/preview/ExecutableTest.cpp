// The real program as a user starts it: exit statuses, what it says on
// standard error, and the picture it leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

#ifdef QUORLAN_PREVIEW_EXECUTABLE

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

/// Runs the program in `dir` without a display.
testsupport::ProgramOutcome Start(const TempDir& dir, const std::vector<std::string>& arguments) {
  // Runs with `dir` as the working folder, so the tests can pass bare file names and find them
  // unchanged in the messages.
  return testsupport::RunInFolder(dir.path(), QUORLAN_PREVIEW_EXECUTABLE, arguments);
}

TEST(PreviewExecutable, WritesTheSvgAndSaysWhatItPassedOver) {
  TempDir dir;
  WriteFile(dir / "part.apt", "UNITS/MM\nINSERT/M8\nGOTO/0,0,0\nGOTO/10,0,0\nINSERT/M9\n");
  const testsupport::ProgramOutcome started = Start(dir, {"part.apt", "-o", "part.svg"});
  EXPECT_EQ(started.status, 0) << started.errors;
  // Statements are tallied by their major word, so M8 and M9 count together, and passing them over
  // leaves the status at 0.
  EXPECT_NE(started.errors.find("passed over: INSERT=2"), std::string::npos) << started.errors;
  EXPECT_NE(started.errors.find("wrote part.svg: 2 moves"), std::string::npos) << started.errors;
  // rfind with position 0 can match only at the very start, so this tests how the file begins.
  EXPECT_EQ(ReadFile(dir / "part.svg").rfind("<?xml", 0), 0u);
}

TEST(PreviewExecutable, ExitStatuses) {
  TempDir dir;
  WriteFile(dir / "part.apt", "GOTO/0,0,0\n");
  // The sound FeedPoint ahead of the bad record gives the picture something to show when the
  // conversion stops.
  WriteFile(dir / "bad.inc",
            incasm::Assemble("header\nFeedPoint 1 2 3\nrecord FeedPoint f32:1 f32:2 f32:3 hex:0000\n"));
  // Status 2 goes with arguments that are refused, 1 with input or output that fails, 0 with
  // success. The rows share one folder, and the files that the bad.inc rows leave are examined
  // after the loop.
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
    const testsupport::ProgramOutcome started = Start(dir, c.arguments);
    const std::string line = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(started.status, c.status) << line << ": " << started.errors;
    EXPECT_NE(started.errors.find(c.says), std::string::npos) << line << ": " << started.errors;
  }
  // A conversion that stops early still leaves the picture of what came before.
  EXPECT_TRUE(fs::exists(dir / "bad.svg"));
  // So does the page, which says where the conversion stopped.
  EXPECT_NE(ReadFile(dir / "bad.html").find("\"problem\":\"Invalid INC record encountered\""), std::string::npos);
}

TEST(PreviewExecutable, AFileWithNothingToShowIsAnErrorAndLeavesNoOutput) {
  TempDir dir;
  WriteFile(dir / "empty.apt", std::string());
  WriteFile(dir / "comments.apt", "$$ a comment only\r\n$$ and another\r\nPARTNO/NOTHING\r\n");
  // The length is given because the text holds NUL bytes, at which a plain C string would end. The
  // literal is split after \x7F since the E of ELF is a hex digit and would join the escape.
  // Counted from 0, bytes 0 to 6 are 7F, E, L, F, 2, 1, 1, so byte 7 is the first 0.
  WriteFile(dir / "binary.apt", std::string("\x7F"
                                            "ELF\x02\x01\x01\x00\x00\x00 GOTO/1,2,3\n",
                                            20));
  // 200 control bytes and the 11 of the GOTO line make the 211 in the message; the closing newline
  // is not counted among the control characters.
  WriteFile(dir / "noise.apt", std::string(200, '\x01') + "GOTO/1,2,3\n");
  WriteFile(dir / "header.inc", incasm::Assemble("header\nText \"NO MOVES\"\n"));
  const struct {
    const char* input;
    const char* says;
  } cases[] = {
      {"empty.apt", "\"empty.apt\" is empty: it has no moves to show"},
      {"comments.apt", "\"comments.apt\" has no moves to show (no GOTO/, GOHOME/ or curve statement in it)"},
      {"binary.apt", "\"binary.apt\" is neither APT text nor an INC file: byte 7 is 0"},
      {"noise.apt",
       "\"noise.apt\" is neither APT text nor an INC file: 200 of its first 211 bytes are control characters"},
      {"header.inc", "\"header.inc\" has no moves to show"},
  };
  // Each input is tried as a picture and as a page, as both must refuse it alike.
  for (const auto& c : cases) {
    for (const char* picture : {"out.svg", "out.html"}) {
      const testsupport::ProgramOutcome started = Start(dir, {c.input, "-o", picture});
      EXPECT_EQ(started.status, 1) << c.input << " " << picture;
      // Compared whole, not searched, so any further line on standard error fails the test.
      EXPECT_EQ(started.errors, std::string("quorlan-preview: ") + c.says + "\n") << c.input << " " << picture;
      EXPECT_FALSE(fs::exists(dir / picture)) << c.input << " " << picture;
    }
  }
}

TEST(PreviewExecutable, CarriageReturnsAloneEndLines) {
  TempDir dir;
  // Five lines by their carriage returns, but the $ joins the last two into GOTO/10,5,0: three
  // moves, while the page still reports five lines.
  WriteFile(dir / "mac.apt", "UNITS/MM\rGOTO/0,0,0\rGOTO/10,0,0\rGOTO/10,5,$\r0\r");
  const testsupport::ProgramOutcome started = Start(dir, {"mac.apt", "-o", "mac.html"});
  EXPECT_EQ(started.status, 0) << started.errors;
  EXPECT_NE(started.errors.find("wrote mac.html: 3 moves"), std::string::npos) << started.errors;
  EXPECT_NE(ReadFile(dir / "mac.html").find("\"lines\":5,"), std::string::npos);
}

TEST(PreviewExecutable, PictureNeverReplacesTheInput) {
  TempDir dir;
  // The input is APT text under an .svg name, so the output's ending is acceptable and only the
  // clash of the two names is left to refuse.
  WriteFile(dir / "part.svg", "GOTO/0,0,0\n");
  const testsupport::ProgramOutcome started = Start(dir, {"part.svg", "-o", "part.svg"});
  EXPECT_EQ(started.status, 2);
  EXPECT_EQ(ReadFile(dir / "part.svg"), "GOTO/0,0,0\n");
}

// Its arguments are UTF-8 on every system: on Windows from the wide command
// line, as argv there is in the ANSI code page.
TEST(PreviewExecutable, NamesOutsideTheAnsiCodePage) {
  TempDir dir;
  // PathFromUtf8 is needed because on Windows a path built from a narrow string is read in the
  // system's code page, not as UTF-8.
  fs::create_directory(dir.path() / platform::PathFromUtf8("Teile ü"));
  WriteFile(dir.path() / platform::PathFromUtf8("Teile ü/部品.inc"), incasm::Assemble("header\nFeedPoint 1 2 3\n"));
  const testsupport::ProgramOutcome started = Start(dir, {"Teile ü/部品.inc", "-o", "Teile ü/部品.svg"});
  EXPECT_EQ(started.status, 0) << started.errors;
  EXPECT_NE(started.errors.find("wrote Teile ü/部品.svg"), std::string::npos) << started.errors;
  const std::string picture = ReadFile(dir.path() / platform::PathFromUtf8("Teile ü/部品.svg"));
  EXPECT_EQ(picture.rfind("<?xml", 0), 0u);
  EXPECT_NE(picture.find("部品.inc"), std::string::npos) << "the picture names its file";
}

#ifdef QUORLAN_PREVIEW_PNG
TEST(PreviewExecutable, PngWithoutADisplay) {
  TempDir dir;
  WriteFile(dir / "part.apt", "GOTO/0,0,0\nGOTO/10,5,0\n");
  const testsupport::ProgramOutcome started = Start(dir, {"part.apt", "-o", "part.png", "--size", "640x480"});
  EXPECT_EQ(started.status, 0) << started.errors;
  // A PNG file starts with the byte 89 hex, so the letters are found from offset 1.
  EXPECT_EQ(ReadFile(dir / "part.png").substr(1, 3), "PNG");
}
#endif

}  // namespace

#endif  // QUORLAN_PREVIEW_EXECUTABLE

}  // namespace quorlan
