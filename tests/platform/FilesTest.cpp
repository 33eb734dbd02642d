// What the core asks of the operating system, on each system the same:
// reading at offsets, replacing a file as a whole, a scratch file, and paths
// with names outside any ANSI code page.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/InputFile.h"
#include "platform/Interrupt.h"
#include "platform/Paths.h"
#include "platform/ReplacedFile.h"
#include "platform/ScratchFile.h"
#include "platform/SystemError.h"
#include "tests/support/TestSupport.h"

namespace quorlan {

namespace {

namespace fs = std::filesystem;
using testsupport::NamesIn;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// Names that the ANSI code pages of Western Windows cannot spell, and bytes
// that text mode would change: CR LF, a lone LF, and 0x1A (end of file in
// text mode).
const std::vector<std::string> kNames = {"part.inc", "部品.inc", "Fräsbahn ü.inc", "деталь.inc"};
// The NUL is added as a single character because a literal passed as a C string would end there.
// The whole is 12 bytes long.
const std::string kAwkwardBytes = std::string("A\r\nB\nC\x1a") + '\0' + "D\r\r\n";

// The platform classes take their names as UTF-8 text, so the joined path is turned back into
// UTF-8 here.
std::string Utf8Path(const TempDir& dir, const std::string& name) {
  return platform::Utf8FromPath(dir.path() / platform::PathFromUtf8(name));
}

TEST(Paths, Utf8NamesSurviveTheWayThroughThePathObject) {
  for (const std::string& name : kNames) {
    EXPECT_EQ(platform::Utf8FromPath(platform::PathFromUtf8(name)), name);
    TempDir dir;
    WriteFile(dir.path() / platform::PathFromUtf8(name), kAwkwardBytes);
    // One entry shows that the name was taken as a single file name and that no second file came
    // up under another spelling.
    EXPECT_EQ(NamesIn(dir.path()).size(), 1u);
    EXPECT_EQ(platform::Utf8FromPath(dir.path() / platform::PathFromUtf8(name)), Utf8Path(dir, name));
  }
}

TEST(Paths, ADeviceAFolderOrAPipeIsSomethingOtherThanAFile) {
  TempDir dir;
  WriteFile(dir.path() / platform::PathFromUtf8("部品.apt"), kAwkwardBytes);
#ifdef _WIN32
  // Device names count in either case, and the pipe is recognised by its path alone; nothing here
  // creates it.
  const std::vector<std::string> devices = {"NUL", "nul", "\\\\.\\pipe\\quorlan-none"};
#else
  const std::vector<std::string> devices = {"/dev/null"};
#endif
  for (const std::string& device : devices) EXPECT_TRUE(platform::NamesSomethingOtherThanAFile(device)) << device;
  EXPECT_TRUE(platform::NamesSomethingOtherThanAFile(platform::Utf8FromPath(dir.path())));
  EXPECT_FALSE(platform::NamesSomethingOtherThanAFile(Utf8Path(dir, "部品.apt")));
  // A name that does not exist yet counts as a file, as it must for an output still to be written.
  EXPECT_FALSE(platform::NamesSomethingOtherThanAFile(Utf8Path(dir, "missing.apt")));
}

TEST(InputFile, ReadsEveryByteAsItIsAtAnyOffset) {
  for (const std::string& name : kNames) {
    TempDir dir;
    WriteFile(dir.path() / platform::PathFromUtf8(name), kAwkwardBytes);
    const platform::InputFile file(Utf8Path(dir, name));
    ASSERT_EQ(file.Size(), kAwkwardBytes.size()) << name;
    // The offsets run from 0 to 13, one past the end of the 12 bytes. At 10 only two of the four
    // bytes asked for are left, and at 12 and 13 the count is 0.
    for (std::size_t offset = 0; offset <= kAwkwardBytes.size() + 1; ++offset) {
      std::vector<std::uint8_t> into(4, 0xEE);
      const std::size_t got = file.ReadAt(offset, into);
      // The condition is needed for the last offset, since substr throws when the start lies
      // beyond the size.
      const std::string expected = offset < kAwkwardBytes.size() ? kAwkwardBytes.substr(offset, 4) : "";
      EXPECT_EQ(std::string(into.begin(), into.begin() + static_cast<std::ptrdiff_t>(got)), expected)
          << name << " at " << offset;
    }
  }
}

TEST(InputFile, SizesBeyondFourGigabytesAreNotCutShort) {
  TempDir dir;
  const fs::path path = dir / "sparse.inc";
  WriteFile(path, "x");
  std::error_code ec;
  // Cut to 32 bits, this size would come out as 1 GiB + 3. The shift is done in 64 bits because 5
  // << 30 does not fit an int.
  fs::resize_file(path, (std::uint64_t{5} << 30) + 3, ec);
  // A disk without room says nothing about the reader, so the test is skipped rather than failed.
  if (ec) GTEST_SKIP() << "no room for a sparse file of 5 GiB here: " << ec.message();
  const platform::InputFile file(platform::Utf8FromPath(path));
  EXPECT_EQ(file.Size(), (std::uint64_t{5} << 30) + 3);
  std::vector<std::uint8_t> into(8, 0xEE);
  // One byte into the last three leaves two to read, although eight were asked for.
  EXPECT_EQ(file.ReadAt((std::uint64_t{5} << 30) + 1, into), 2u);
  // The extended part reads as zeros, so a 0 in place of the 0xEE filled in before shows that the
  // buffer was written.
  EXPECT_EQ(into[0], 0);
}

TEST(InputFile, AFolderOrAMissingFileIsRefusedWithAReason) {
  TempDir dir;
  try {
    platform::InputFile file(platform::Utf8FromPath(dir.path()));
    FAIL() << "opened a folder";
  } catch (const platform::SystemError& e) {
    // The same words are expected on each system, whatever the system itself would say.
    EXPECT_STREQ(e.what(), "Is a directory");
  }
  EXPECT_THROW(platform::InputFile(Utf8Path(dir, "missing.inc")), platform::SystemError);
}

TEST(ReplacedFile, TheNameHoldsTheEarlierFileUntilCommitAndTheNewOneAfter) {
  for (const std::string& name : kNames) {
    TempDir dir;
    const fs::path path = dir.path() / platform::PathFromUtf8(name);
    WriteFile(path, "earlier");
    {
      platform::ReplacedFile file(Utf8Path(dir, name));
      // The length is passed along because the bytes contain a NUL, where a C string would stop.
      file.Write(kAwkwardBytes.data(), kAwkwardBytes.size());
      EXPECT_EQ(ReadFile(path), "earlier");
      // Until the commit, the new bytes lie in a second file in the same folder, and the old name
      // still gives the old content.
      EXPECT_EQ(NamesIn(dir.path()).size(), 2u);
      file.Commit();
    }
    EXPECT_EQ(ReadFile(path), kAwkwardBytes) << name;
    EXPECT_EQ(NamesIn(dir.path()).size(), 1u);
  }
}

TEST(ReplacedFile, WithoutCommitNothingChangesAndNothingStays) {
  TempDir dir;
  WriteFile(dir / "out.apt", "earlier");
  {
    // Leaving this block without a commit runs the destructor, which has to take the temporary
    // file away.
    platform::ReplacedFile file(Utf8Path(dir, "out.apt"));
    file.Write("new", 3);
  }
  EXPECT_EQ(ReadFile(dir / "out.apt"), "earlier");
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"out.apt"});
}

TEST(ReplacedFile, TheInterruptCleanUpRemovesTheTemporaryFileOfARunningWrite) {
  TempDir dir;
  WriteFile(dir / "out.apt", "earlier");
  platform::ReplacedFile file(Utf8Path(dir, "out.apt"));
  file.Write("new", 3);
  // Returns how many files it removed, here the one of the write still open. The object lives on
  // to the end of the test, so its destructor runs after its temporary file has gone.
  EXPECT_EQ(platform::RemoveTemporaryFiles(), 1);
  EXPECT_EQ(ReadFile(dir / "out.apt"), "earlier");
}

TEST(ScratchFile, GivesBackWhatWasWrittenAtItsOffsetsAndCanBeEmptied) {
  platform::ScratchFile file;
  file.WriteAt(0, kAwkwardBytes.data(), kAwkwardBytes.size());
  file.WriteAt(kAwkwardBytes.size(), "tail", 4);
  // The buffer is larger than the 12 + 4 bytes written, so the read comes back short, and its
  // count sets the length to compare.
  std::string back(64, '\0');
  back.resize(file.ReadAt(0, back.data(), back.size()));
  EXPECT_EQ(back, kAwkwardBytes + "tail");
  char byte = 0;
  // Reading exactly at the end gives a count of 0 and no error.
  EXPECT_EQ(file.ReadAt(back.size(), &byte, 1), 0u);
  file.Truncate();
  EXPECT_EQ(file.ReadAt(0, &byte, 1), 0u);
}

}  // namespace

}  // namespace quorlan
