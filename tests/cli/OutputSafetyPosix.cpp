// The real program on a Linux machine with faults: a full disk, a file
// system that fills up, a run that is killed. A success must always mean a
// complete file, and an earlier file is never left half replaced
// (OutputSafetyTest.cpp has what both systems share).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/OutputSafety.h"
#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

#ifdef QUORLAN_EXECUTABLE

namespace fs = std::filesystem;
using outputsafety::kEarlier;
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

}  // namespace

#endif  // QUORLAN_EXECUTABLE

}  // namespace quorlan
