// The real program where other programs act on its files while it runs, the
// same on every system: two runs on one APT file, an INC file cut short while
// it is read, and a move of very many steps. A success must always mean a
// complete file, and an earlier file is never left half replaced. Faults of
// each system's own (a full disk, signals, console events, files held open)
// are in OutputSafetyPosix.cpp and OutputSafetyWin32.cpp.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/cli/OutputSafety.h"
#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

#ifdef QUORLAN_EXECUTABLE

namespace fs = std::filesystem;
using outputsafety::EndsWithFini;
using outputsafety::kLongRunMoves;
using outputsafety::TemporaryFilesIn;
using outputsafety::WaitForOutputUnderWay;
using programrun::Background;
using programrun::Start;
using programrun::Started;
using testsupport::ManyMoves;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Whatever the timing, the APT file is one run's whole output.
TEST(OutputSafety, TwoRunsOnOneFileLeaveOneCompleteFile) {
  TempDir dir;
  WriteFile(dir / "first.inc", ManyMoves(kLongRunMoves / 4, 1));
  WriteFile(dir / "second.inc", ManyMoves(kLongRunMoves / 4, 2));
  ASSERT_EQ(Start(dir, {"-I", "first.inc", "-O", "first.apt", "-NOSAVE"}).status, 0);
  ASSERT_EQ(Start(dir, {"-I", "second.inc", "-O", "second.apt", "-NOSAVE"}).status, 0);
  const std::string first = ReadFile(dir / "first.apt");
  const std::string second = ReadFile(dir / "second.apt");
  ASSERT_NE(first, second);

  TempDir other;  // each run keeps its own standard error
  WriteFile(other / "second.inc", ManyMoves(kLongRunMoves / 4, 2));
  for (int round = 0; round < 3; ++round) {
    Background one(dir, {"-I", "first.inc", "-O", (dir / "shared.apt").string(), "-NOSAVE"});
    Background two(other, {"-I", "second.inc", "-O", (dir / "shared.apt").string(), "-NOSAVE"});
    EXPECT_EQ(one.Wait().status, 0);
    EXPECT_EQ(two.Wait().status, 0);
    const std::string shared = ReadFile(dir / "shared.apt");
    EXPECT_TRUE(shared == first || shared == second) << "round " << round << ": a mix of " << shared.size() << " bytes";
    EXPECT_TRUE(TemporaryFilesIn(dir.path()).empty());
  }
}

// The CAM system may rewrite the INC file while it is read: the run ends
// with a message or at the new end, never by a signal or a crash.
TEST(OutputSafety, AnIncFileCutShortDuringTheRunEndsTheRunInOrder) {
  TempDir dir;
  WriteFile(dir / "part.inc", ManyMoves(kLongRunMoves));
  Background run(dir, {"-I", "part.inc", "-O", "part.apt", "-NOSAVE"});
  ASSERT_TRUE(WaitForOutputUnderWay(run, dir.path())) << "the run ended before the file could be cut";
  fs::resize_file(dir / "part.inc", 1000 * 14 + 101);  // mid-record, well before where the run is
  const Started ended = run.Wait();

  ASSERT_NE(ended.status, -1) << "did not end by itself";
  const std::string apt = ReadFile(dir / "part.apt");
  if (ended.status == 0) {
    EXPECT_TRUE(EndsWithFini(apt));
  } else {
    EXPECT_EQ(ended.status, 1);
    EXPECT_NE(ended.errors.find("Invalid INC record encountered"), std::string::npos) << ended.errors;
    EXPECT_FALSE(apt.empty()) << "what was written before the failure stays";
  }
}

// A turn of one degree at a limit of 0.000005 degrees: 200,000 steps, warned
// of once with the offset of the move's record (after the 94-byte header and
// one 26-byte move).
TEST(OutputSafety, AMoveOfManyStepsIsWarnedOfWithItsRecordOffset) {
  TempDir dir;
  WriteFile(dir / "part.inc", incasm::Assemble("header\nFeedPointAxis 0 0 0 axis=0,0,1\n"
                                               "FeedPointAxis 1 0 0 axis=0.0174524,0,0.9998477\n"));
  const Started run = Start(dir, {"-I", "part.inc", "-O", "part.apt", "-F", "0.000005", "-NOSAVE"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.errors.find("Warnung: die Bewegung des Eintrags bei Byte 120 wird in 2000"), std::string::npos)
      << run.errors;
  EXPECT_TRUE(EndsWithFini(ReadFile(dir / "part.apt")));
}

}  // namespace

#endif  // QUORLAN_EXECUTABLE

}  // namespace quorlan
