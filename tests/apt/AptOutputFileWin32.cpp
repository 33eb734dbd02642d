// The Windows counterpart of the full device: a pipe whose reader goes away
// takes no more bytes, and the commit fails naming the file and the reason.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

#include "apt/AptOutputFile.h"
#include "apt/OutputTarget.h"

namespace quorlan {

namespace {

TEST(AptOutputFileWindows, APipeThatStopsTakingBytesFailsOnCommitNamingTheFileAndTheReason) {
  const std::string name = "\\\\.\\pipe\\quorlan-apt-" + std::to_string(::GetCurrentProcessId());
  const HANDLE pipe =
      ::CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  std::thread reader([pipe] {
    ::ConnectNamedPipe(pipe, nullptr);
    char buffer[100];
    DWORD got = 0;
    ::ReadFile(pipe, buffer, sizeof buffer, &got, nullptr);
    ::CloseHandle(pipe);  // stops reading after the first bytes
  });
  std::string what;
  try {
    apt::AptOutputFile file(name, 120);
    for (int i = 0; i < 100000; ++i) file.stream().Write("GOTO/1,2,3");
    file.Commit();
  } catch (const apt::OutputError& e) {
    what = e.what();
  }
  reader.join();
  const std::string start = "Unable to write APT file \"" + name + "\": ";
  EXPECT_EQ(what.rfind(start, 0), 0u) << what;
  EXPECT_GT(what.size(), start.size()) << "no reason given";
}

}  // namespace

}  // namespace quorlan
