// The parts of the test support that start programs and name system errors,
// as Windows does them.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/Wide.h"
#include "tests/support/StartProcessWin32.h"
#include "tests/support/TestSupport.h"

namespace quorlan {

namespace testsupport {
namespace {

/// Quoted as CommandLineToArgvW and the C runtime undo it: backslashes count
/// only before a quotation mark.
std::wstring Quoted(const std::wstring& argument) {
  // The marks are put around each argument, needed or not, so that an empty one arrives as an
  // empty argument instead of vanishing.
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quotation mark are doubled and one more escapes the mark: a\"b becomes
    // a\\\"b. Before other characters they stay as they are, as in C:\dir.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

// TRUE in the security attributes lets a child inherit the handle. Sharing for deletion allows the
// file to be removed while another handle is open.
HANDLE Inheritable(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::string MissingFileReason() { return platform::detail::ErrorText(ERROR_FILE_NOT_FOUND); }

std::wstring WindowsCommandLine(const std::string& program, const std::vector<std::string>& arguments) {
  std::wstring command = Quoted(platform::detail::Wide(program));
  for (const std::string& argument : arguments) command += L" " + Quoted(platform::detail::Wide(argument));
  return command;
}

ProgramOutcome RunInFolder(const std::filesystem::path& folder, const std::string& program,
                           const std::vector<std::string>& arguments) {
  // Made absolute against the test's own current folder, since the child starts in `folder`.
  const std::string absolute = platform::detail::Utf8(std::filesystem::absolute(program).native());
  // Not const, because CreateProcessW may write into the command line it is given.
  std::wstring command = WindowsCommandLine(absolute, arguments);
  const HANDLE input = Inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE output = Inheritable(folder / "stdout.txt", GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE errors = Inheritable(folder / "stderr.txt", GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = errors;
  PROCESS_INFORMATION process{};
  // Inheritance must be on for the three standard handles to reach the child. The test closes its
  // own copies next, whether or not the start worked.
  const bool started = testsupport::StartProcess(nullptr, command.data(), TRUE, 0, folder.c_str(), &startup, &process);
  ::CloseHandle(input);
  ::CloseHandle(output);
  ::CloseHandle(errors);
  if (!started) throw std::runtime_error("cannot start " + program + ": error " + std::to_string(::GetLastError()));
  ProgramOutcome outcome;
  if (::WaitForSingleObject(process.hProcess, 60'000) == WAIT_OBJECT_0) {
    DWORD status = 0;
    ::GetExitCodeProcess(process.hProcess, &status);
    // A crash code such as 0xC0000005 turns negative here: -1073741819.
    outcome.status = static_cast<int>(status);
  } else {
    ::TerminateProcess(process.hProcess, 999);
    ::WaitForSingleObject(process.hProcess, INFINITE);
  }
  ::CloseHandle(process.hProcess);
  ::CloseHandle(process.hThread);
  // Reached after a timeout too, so what the program wrote until it was ended is still collected.
  outcome.output = ReadFile(folder / "stdout.txt");
  outcome.errors = ReadFile(folder / "stderr.txt");
  RemoveWhenReleased(folder / "stdout.txt");
  RemoveWhenReleased(folder / "stderr.txt");
  return outcome;
}

void RemoveWhenReleased(const std::filesystem::path& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::error_code ec;
  std::filesystem::remove(path, ec);
  // The removal is repeated because the first may have failed while the file was held. When time
  // runs out the function returns without an error, and the file may still be there.
  while (std::filesystem::exists(path, ec) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::filesystem::remove(path, ec);
  }
}

// A key that does not exist gives an error code, which is ignored, so this may run before any
// value was saved.
void ForgetRememberedValues() { ::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\TALMIRCO\\Quorlan\\Settings"); }

}  // namespace testsupport

}  // namespace quorlan
