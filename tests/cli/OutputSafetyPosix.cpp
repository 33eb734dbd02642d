// The real program on a machine with faults: a full disk, a run that is
// killed, two runs on one APT file, an INC file cut short while it is read.
// A success must always mean a complete file, and an earlier file is never
// left half replaced.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

#ifdef QUORLAN_EXECUTABLE

namespace fs = std::filesystem;
using programrun::Background;
using programrun::Start;
using programrun::Started;
using testsupport::ManyMoves;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

constexpr const char* kEarlier = "an earlier APT file that must stay whole\r\n";

// Enough moves that a run lasts long enough to be caught in the middle.
constexpr std::size_t kLongRunMoves = 3'000'000;

std::vector<fs::path> TemporaryFilesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".quorlan-") != std::string::npos) found.push_back(entry.path());
  return found;
}

/// Waits until the running program has written part of its output.
bool WaitForOutputUnderWay(Background& run, const fs::path& folder) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline && run.Running()) {
    for (const fs::path& temporary : TemporaryFilesIn(folder)) {
      std::error_code ec;
      if (fs::file_size(temporary, ec) > 0 && !ec) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

bool EndsWithFini(const std::string& apt) { return apt.ends_with("FINI\r\n"); }

TEST(OutputSafety, AFullDiskFailsWithTheSystemsReason) {
  TempDir dir;
  WriteFile(dir / "part.inc", ManyMoves(1000));
  const Started run = Start(dir, {"-I", "part.inc", "-O", "/dev/full", "-NOSAVE"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("Unable to write APT file \"/dev/full\": No space left on device"), std::string::npos)
      << run.errors;
}

// A file system with room for a part of the output: the run fails, and the
// earlier file under the APT name stays as it was, with no temporary file left.
TEST(OutputSafety, ASmallFileSystemThatFillsUpFailsAndKeepsTheEarlierFile) {
  TempDir dir;
  const fs::path mounted = dir / "small";
  fs::create_directories(mounted);
  if (::mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
  struct Unmount {
    fs::path path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{mounted};

  WriteFile(mounted / "part.apt", std::string(kEarlier));
  WriteFile(dir / "part.inc", ManyMoves(20000));
  const Started run = Start(dir, {"-I", "part.inc", "-O", (mounted / "part.apt").string(), "-NOSAVE"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(
      run.errors.find("Unable to write APT file \"" + (mounted / "part.apt").string() + "\": No space left on device"),
      std::string::npos)
      << run.errors;
  EXPECT_EQ(ReadFile(mounted / "part.apt"), kEarlier);
  EXPECT_TRUE(TemporaryFilesIn(mounted).empty());
}

struct InterruptCase {
  int signalNumber;
  int status;
  const char* name;
};

class Interrupted : public testing::TestWithParam<InterruptCase> {};

TEST_P(Interrupted, TakesItsUnfinishedOutputAwayAndLeavesTheEarlierFile) {
  const InterruptCase& c = GetParam();
  TempDir dir;
  WriteFile(dir / "part.inc", ManyMoves(kLongRunMoves));
  WriteFile(dir / "part.apt", std::string(kEarlier));

  Background run(dir, {"-I", "part.inc", "-O", "part.apt", "-NOSAVE"});
  ASSERT_TRUE(WaitForOutputUnderWay(run, dir.path())) << "the run ended before it could be interrupted";
  run.Signal(c.signalNumber);
  const Started ended = run.Wait();

  EXPECT_EQ(ended.status, c.status);
  EXPECT_NE(ended.errors.find(std::string("abgebrochen (") + c.name + ")"), std::string::npos) << ended.errors;
  EXPECT_EQ(ReadFile(dir / "part.apt"), kEarlier);
  EXPECT_TRUE(TemporaryFilesIn(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupted,
                         testing::Values(InterruptCase{SIGINT, 130, "SIGINT"}, InterruptCase{SIGTERM, 143, "SIGTERM"},
                                         InterruptCase{SIGHUP, 129, "SIGHUP"}),
                         [](const auto& info) { return std::string(info.param.name); });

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
// with a message or at the new end, never by a signal.
TEST(OutputSafety, AnIncFileCutShortDuringTheRunEndsTheRunInOrder) {
  TempDir dir;
  WriteFile(dir / "part.inc", ManyMoves(kLongRunMoves));
  Background run(dir, {"-I", "part.inc", "-O", "part.apt", "-NOSAVE"});
  ASSERT_TRUE(WaitForOutputUnderWay(run, dir.path())) << "the run ended before the file could be cut";
  fs::resize_file(dir / "part.inc", 1000 * 14 + 101);  // mid-record, well before where the run is
  const Started ended = run.Wait();

  ASSERT_NE(ended.status, -1) << "ended by a signal";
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
