// The APT file of a run: it takes its name only when the run commits it, so a
// run that goes without committing leaves an earlier file as it was.

#include "apt/AptOutputFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Interrupt.h"
#include "tests/support/TestSupport.h"

namespace quorlan {

namespace {

namespace fs = std::filesystem;
using testsupport::CrLf;
using testsupport::NamesIn;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

const std::string kEarlier = "old content that must stay until the run commits\n";

TEST(AptOutputFile, ReplacesTheEarlierFileOnlyOnCommit) {
  TempDir dir;
  const auto path = dir / "out.apt";
  WriteFile(path, kEarlier);
  apt::AptOutputFile file(path.string(), 120);
  file.stream().Write("PARTNO/1");
  file.stream().Flush();
  EXPECT_EQ(ReadFile(path), kEarlier);
  file.Commit();
  EXPECT_EQ(ReadFile(path), CrLf({"PARTNO/1"}));
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"out.apt"});
}

TEST(AptOutputFile, WithoutCommitTheEarlierFileStaysAndNothingIsLeftBehind) {
  TempDir dir;
  const auto path = dir / "out.apt";
  WriteFile(path, kEarlier);
  {
    apt::AptOutputFile file(path.string(), 120);
    file.stream().Write("PARTNO/1");
  }
  EXPECT_EQ(ReadFile(path), kEarlier);
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"out.apt"});
}

TEST(AptOutputFile, ANewFileAppearsOnlyOnCommit) {
  TempDir dir;
  const auto path = dir / "out.apt";
  {
    apt::AptOutputFile file(path.string(), 120);
    file.stream().Write("PARTNO/1");
  }
  EXPECT_FALSE(fs::exists(path));
  apt::AptOutputFile file(path.string(), 120);
  file.Commit();
  EXPECT_EQ(ReadFile(path), "");
}

TEST(AptOutputFile, KeepsTheEarlierFilesPermissionsAndALinksTarget) {
#ifdef _WIN32
  GTEST_SKIP() << "POSIX permission bits and symbolic links; Windows keeps neither as a file mode";
#endif
  TempDir dir;
  WriteFile(dir / "real.apt", kEarlier);
  fs::permissions(dir / "real.apt", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("real.apt", dir / "link.apt");
  apt::AptOutputFile file((dir / "link.apt").string(), 120);
  file.stream().Write("PARTNO/1");
  file.Commit();
  EXPECT_TRUE(fs::is_symlink(dir / "link.apt"));
  EXPECT_EQ(ReadFile(dir / "real.apt"), CrLf({"PARTNO/1"}));
  EXPECT_EQ(fs::status(dir / "real.apt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AptOutputFile, ADeviceIsWrittenDirectly) {
#ifdef _WIN32
  apt::AptOutputFile file("NUL", 120);
#else
  apt::AptOutputFile file("/dev/null", 120);
#endif
  file.stream().Write("PARTNO/1");
  EXPECT_NO_THROW(file.Commit());
}

// Windows has no full device: AptOutputFileWin32.cpp fails a write through a
// pipe whose reader goes away instead.
TEST(AptOutputFile, AFullDeviceFailsOnCommitNamingTheFileAndTheReason) {
#ifdef _WIN32
  GTEST_SKIP() << "no /dev/full on Windows (see AptOutputFileWin32.cpp)";
#endif
  apt::AptOutputFile file("/dev/full", 120);
  file.stream().Write("PARTNO/1");
  try {
    file.Commit();
    FAIL() << "a full device took the file";
  } catch (const apt::OutputError& e) {
    EXPECT_STREQ(e.what(), "Unable to write APT file \"/dev/full\": No space left on device");
  }
}

// What a signal handler does for a run that is killed.
TEST(AptOutputFile, TheTemporaryFileOfARunningConversionCanBeRemovedAtOnce) {
  TempDir dir;
  WriteFile(dir / "out.apt", kEarlier);
  apt::AptOutputFile file((dir / "out.apt").string(), 120);
  file.stream().Write("PARTNO/1");
  file.stream().Flush();
  EXPECT_EQ(NamesIn(dir.path()).size(), 2u);
  EXPECT_EQ(platform::RemoveTemporaryFiles(), 1);
#ifdef _WIN32
  // Windows may keep the name of a file deleted while open until its last
  // handle closes, which the end of the process does right after the
  // clean-up; until then nothing can open the file under that name.
  for (const std::string& name : NamesIn(dir.path())) {
    if (name != "out.apt") {
      EXPECT_THROW(ReadFile(dir / name), std::runtime_error) << name << " can still be read";
    }
  }
#else
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"out.apt"});
#endif
  EXPECT_EQ(ReadFile(dir / "out.apt"), kEarlier);
}

TEST(AptOutputFile, AFolderThatDoesNotExistCannotBeOpened) {
  TempDir dir;
  for (const std::string& path : std::vector<std::string>{(dir / "missing/out.apt").string(), dir.path().string()}) {
    try {
      apt::AptOutputFile file(path, 120);
      FAIL() << "opened " << path;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Unable to open apt stream");
    }
  }
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

}  // namespace

}  // namespace quorlan
