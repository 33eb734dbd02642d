// The Windows counterparts of the Linux output safety tests: names outside
// the ANSI code page, an APT file another program holds open, a run ended by
// Ctrl+C or Ctrl+Break and an output that fails to take the bytes. Each
// behaves as on Linux, where Windows lets it (OutputSafetyTest.cpp has what
// both systems share).

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/Paths.h"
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
using platform::PathFromUtf8;
using programrun::Background;
using programrun::Start;
using programrun::Started;
using testsupport::ManyMoves;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

/// Whether the file system renames as rename(2) does, over a file that
/// another handle holds open allowing deletion: NTFS on Windows 10 1809 and
/// later. Older systems, FAT and wine refuse while the file is open.
bool RenamesOverAnOpenFile(const fs::path& folder) {
  WriteFile(folder / "probe-old", std::string("old"));
  WriteFile(folder / "probe-new", std::string("new"));
  const HANDLE held = ::CreateFileW((folder / "probe-old").c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  const HANDLE moved = ::CreateFileW((folder / "probe-new").c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  const std::wstring name = L"probe-old";
  std::vector<unsigned char> buffer(offsetof(FILE_RENAME_INFO, FileName) + (name.size() + 1) * sizeof(wchar_t));
  auto* information = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  const DWORD replaceIfExistsPosixSemantics = 0x1 | 0x2;
  std::memcpy(buffer.data(), &replaceIfExistsPosixSemantics, sizeof(DWORD));
  information->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
  std::memcpy(information->FileName, name.data(), information->FileNameLength);
  const bool renamed = ::SetFileInformationByHandle(moved, static_cast<FILE_INFO_BY_HANDLE_CLASS>(22), information,
                                                    static_cast<DWORD>(buffer.size()));
  ::CloseHandle(moved);
  ::CloseHandle(held);
  fs::remove(folder / "probe-old");
  fs::remove(folder / "probe-new");
  return renamed;
}

/// The APT text of `inc` as the core writes it in-process.
std::string ExpectedApt(const std::vector<std::uint8_t>& inc) { return testsupport::ConvertBytes(inc).apt; }

/// Another program's handle on a file, as a viewer or a post-processor holds it.
class HeldOpen {
 public:
  HeldOpen(const fs::path& path, DWORD share)
      : handle_(
            ::CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() { Close(); }
  bool open() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Close() {
    if (open()) ::CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }
  std::string ReadAll() {
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    ::SetFilePointer(handle_, 0, nullptr, FILE_BEGIN);
    while (::ReadFile(handle_, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    return text;
  }

 private:
  HANDLE handle_;
};

TEST(OutputSafetyWindows, NamesOutsideTheAnsiCodePageConvertInBothModes) {
  TempDir dir;
  const std::vector<std::uint8_t> inc = ManyMoves(50);
  const fs::path folder = dir.path() / PathFromUtf8("Fräsen 部品");
  fs::create_directories(folder);
  WriteFile(folder / PathFromUtf8("部品.inc"), inc);
  const Started single = Start(dir, {"-I", "Fräsen 部品/部品.inc", "-O", "Fräsen 部品/деталь.apt", "-NOSAVE"});
  EXPECT_EQ(single.status, 0) << single.errors;
  EXPECT_EQ(ReadFile(folder / PathFromUtf8("деталь.apt")), ExpectedApt(inc));

  const Started folderRun = Start(dir, {"-I", "Fräsen 部品", "-O", "Ausgabe ü", "-NOSAVE"});
  EXPECT_EQ(folderRun.status, 0) << folderRun.errors;
  EXPECT_NE(folderRun.errors.find("部品.inc"), std::string::npos) << folderRun.errors;
  EXPECT_EQ(ReadFile(dir.path() / PathFromUtf8("Ausgabe ü") / PathFromUtf8("部品.apt")), ExpectedApt(inc));
}

// Where the file system lets it, as on Linux: the reader keeps reading the
// earlier file to its end, and the name holds the new one at once. Elsewhere
// (wine among them) as with a reader that does not allow deleting: the run
// waits for it a while, then fails and leaves the earlier file whole.
TEST(OutputSafetyWindows, AnAptFileHeldOpenByAReaderThatAllowsDeletingIsReplacedWhereTheSystemCan) {
  TempDir dir;
  const bool replacesAtOnce = RenamesOverAnOpenFile(dir.path());
  RecordProperty("replaced_while_open", replacesAtOnce ? "yes" : "no: the run waits and fails");
  const std::vector<std::uint8_t> inc = ManyMoves(50);
  WriteFile(dir / "part.inc", inc);
  WriteFile(dir / "part.apt", std::string(kEarlier));
  HeldOpen reader(dir / "part.apt", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  ASSERT_TRUE(reader.open());
  const Started run = Start(dir, {"-I", "part.inc", "-O", "part.apt", "-NOSAVE"});
  EXPECT_EQ(reader.ReadAll(), kEarlier);
  reader.Close();
  if (replacesAtOnce) {
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(ReadFile(dir / "part.apt"), ExpectedApt(inc));
  } else {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors.rfind("Unable to write APT file \"part.apt\": ", 0), 0u) << run.errors;
    EXPECT_EQ(ReadFile(dir / "part.apt"), kEarlier);
  }
  EXPECT_TRUE(TemporaryFilesIn(dir.path()).empty());
}

// Most readers do not allow deleting: the run waits for them to let go.
TEST(OutputSafetyWindows, AnAptFileHeldOpenForAMomentIsReplacedOnceTheReaderLetsGo) {
  TempDir dir;
  const std::vector<std::uint8_t> inc = ManyMoves(50);
  WriteFile(dir / "part.inc", inc);
  WriteFile(dir / "part.apt", std::string(kEarlier));
  auto reader = std::make_unique<HeldOpen>(dir / "part.apt", FILE_SHARE_READ);
  ASSERT_TRUE(reader->open());
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    reader->Close();
  });
  const Started run = Start(dir, {"-I", "part.inc", "-O", "part.apt", "-NOSAVE"});
  letGo.join();
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadFile(dir / "part.apt"), ExpectedApt(inc));
  EXPECT_TRUE(TemporaryFilesIn(dir.path()).empty());
}

// A reader that never lets go: the run fails and says why; the earlier file
// stays whole and no temporary file is left.
TEST(OutputSafetyWindows, AnAptFileHeldOpenThroughoutFailsTheRunAndStaysWhole) {
  TempDir dir;
  WriteFile(dir / "part.inc", ManyMoves(50));
  WriteFile(dir / "part.apt", std::string(kEarlier));
  HeldOpen reader(dir / "part.apt", FILE_SHARE_READ);
  ASSERT_TRUE(reader.open());
  const Started run = Start(dir, {"-I", "part.inc", "-O", "part.apt", "-NOSAVE"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors.rfind("Unable to write APT file \"part.apt\": ", 0), 0u) << run.errors;
  reader.Close();
  EXPECT_EQ(ReadFile(dir / "part.apt"), kEarlier);
  EXPECT_TRUE(TemporaryFilesIn(dir.path()).empty());
}

struct ConsoleCase {
  Background::ConsoleEvent event;
  const char* name;
  int status;          // 128 plus the number of the C runtime's signal
  const char* signal;  // as the program names it
};

class InterruptedOnTheConsole : public testing::TestWithParam<ConsoleCase> {};

TEST_P(InterruptedOnTheConsole, TakesTheUnfinishedOutputAwayAndLeavesTheEarlierFile) {
  TempDir dir;
  WriteFile(dir / "part.inc", ManyMoves(kLongRunMoves));
  WriteFile(dir / "part.apt", std::string(kEarlier));
  Background run(dir, {"-I", "part.inc", "-O", "part.apt", "-NOSAVE"});
  ASSERT_TRUE(WaitForOutputUnderWay(run, dir.path())) << "the run ended before it could be interrupted";
  ASSERT_TRUE(run.SendConsoleEvent(GetParam().event));
  const Started ended = run.Wait();
  EXPECT_EQ(ended.status, GetParam().status);
  EXPECT_NE(ended.errors.find(std::string("abgebrochen (") + GetParam().signal + ")"), std::string::npos)
      << ended.errors;
  EXPECT_EQ(ReadFile(dir / "part.apt"), kEarlier);
  EXPECT_TRUE(TemporaryFilesIn(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Events, InterruptedOnTheConsole,
                         testing::Values(ConsoleCase{Background::ConsoleEvent::CtrlC, "CtrlC", 130, "SIGINT"},
                                         ConsoleCase{Background::ConsoleEvent::CtrlBreak, "CtrlBreak", 149, "SIGBREAK"},
                                         ConsoleCase{Background::ConsoleEvent::Close, "WindowClosed", 129, "SIGHUP"}),
                         [](const testing::TestParamInfo<ConsoleCase>& info) { return std::string(info.param.name); });

// The counterpart of /dev/full: a pipe whose reader goes away. The run fails
// with the system's reason instead of reporting success.
TEST(OutputSafetyWindows, AnOutputThatStopsTakingBytesFailsTheRun) {
  TempDir dir;
  WriteFile(dir / "part.inc", ManyMoves(20000));
  const std::wstring name = L"\\\\.\\pipe\\quorlan-test-" + std::to_wstring(::GetCurrentProcessId());
  const HANDLE pipe =
      ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  std::thread reader([&] {
    ::ConnectNamedPipe(pipe, nullptr);
    char buffer[100];
    DWORD got = 0;
    ::ReadFile(pipe, buffer, sizeof buffer, &got, nullptr);
    ::CloseHandle(pipe);  // stops reading after the first bytes
  });
  const std::string pipeName = platform::Utf8FromPath(fs::path(name));
  const Started run = Start(dir, {"-I", "part.inc", "-O", pipeName, "-NOSAVE"});
  reader.join();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors.rfind("Unable to write APT file \"" + pipeName + "\": ", 0), 0u) << run.errors;
}

}  // namespace

#endif  // QUORLAN_EXECUTABLE

}  // namespace quorlan
