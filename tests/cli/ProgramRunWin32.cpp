// Starting the real program on Windows (under wine here): CreateProcessW in
// the test's folder, standard output and error into files there, standard
// input from NUL. The remembered values live in the registry, one key for
// every test: a test that starts in a new folder starts with none, as a new
// configuration folder does on Linux.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/Paths.h"
#include "platform/UserSettings.h"
#include "tests/cli/ProgramRun.h"

#ifdef QUORLAN_EXECUTABLE

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;

namespace programrun {
namespace {

constexpr DWORD kPatienceMs = 60'000;
constexpr const char* kKey = "TALMIRCO\\Quorlan\\Settings";
constexpr const wchar_t* kWideKey = L"Software\\TALMIRCO\\Quorlan\\Settings";

std::wstring Wide(const std::string& utf8) { return platform::PathFromUtf8(utf8).native(); }

// The quoting CommandLineToArgvW and the C runtime undo.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

/// The registry stands for the configuration folder of Linux: the values of
/// one test's folder, cleared when another folder comes.
void StartRememberingFor(const TempDir& dir) {
  static std::optional<fs::path> current;
  if (current == dir.path()) return;
  current = dir.path();
  ::RegDeleteKeyW(HKEY_CURRENT_USER, kWideKey);
}

HANDLE Inheritable(const fs::path& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

/// Starts the program; `group` gives it a console process group of its own
/// (for console events sent to it alone).
PROCESS_INFORMATION Spawn(const TempDir& dir, const std::vector<std::string>& arguments, bool group) {
  StartRememberingFor(dir);
  std::wstring command = Quoted(Wide(QUORLAN_EXECUTABLE));
  for (const std::string& argument : arguments) command += L" " + Quoted(Wide(argument));
  const HANDLE input = Inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE output = Inheritable(dir / "stdout.txt", GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE errors = Inheritable(dir / "stderr.txt", GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = errors;
  PROCESS_INFORMATION process{};
  const DWORD flags = group ? CREATE_NEW_PROCESS_GROUP : 0;
  if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, flags, nullptr, dir.path().c_str(), &startup,
                        &process))
    ADD_FAILURE() << "cannot start " << QUORLAN_EXECUTABLE << ": error " << ::GetLastError();
  ::CloseHandle(input);
  ::CloseHandle(output);
  ::CloseHandle(errors);
  return process;
}

Started Collect(const TempDir& dir, PROCESS_INFORMATION& process) {
  Started started;
  if (process.hProcess != nullptr) {
    if (::WaitForSingleObject(process.hProcess, kPatienceMs) != WAIT_OBJECT_0) {
      ::TerminateProcess(process.hProcess, 999);
      ::WaitForSingleObject(process.hProcess, INFINITE);
      ADD_FAILURE() << "the program did not end";
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    started.status = code == 999 ? -1 : static_cast<int>(code);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    process = {};
  }
  started.errors = ReadFile(dir / "stderr.txt");
  started.output = ReadFile(dir / "stdout.txt");
  fs::remove(dir / "stdout.txt");
  fs::remove(dir / "stderr.txt");
  return started;
}

}  // namespace

Started Start(const TempDir& dir, const std::vector<std::string>& arguments, const std::vector<std::string>&) {
  PROCESS_INFORMATION process = Spawn(dir, arguments, false);
  return Collect(dir, process);
}

Started StartOnTerminal(const TempDir&, const std::vector<std::string>&, const std::string&) {
  ADD_FAILURE() << "no pseudo-terminal on Windows: the test should have been skipped";
  return {};
}

Background::Background(const TempDir& dir, const std::vector<std::string>& arguments) : dir_(dir) {
  const PROCESS_INFORMATION process = Spawn(dir, arguments, true);
  pid_ = static_cast<int>(process.dwProcessId);
  ::CloseHandle(process.hThread);
  handle_ = process.hProcess;
}

Background::~Background() {
  if (handle_ == nullptr) return;
  ::TerminateProcess(handle_, 999);
  ::WaitForSingleObject(handle_, INFINITE);
  ::CloseHandle(handle_);
}

void Background::SendBreak() { ::GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, static_cast<DWORD>(pid_)); }

bool Background::Running() { return handle_ != nullptr && ::WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT; }

Started Background::Wait() {
  PROCESS_INFORMATION process{};
  process.hProcess = handle_;
  handle_ = nullptr;
  return Collect(dir_, process);
}

fs::path ConfigFile(const TempDir& dir) { return dir / "registry"; }

void WriteRemembered(const TempDir& dir, const std::string& lines) {
  StartRememberingFor(dir);
  std::size_t at = 0;
  while (at < lines.size()) {
    const std::size_t end = std::min(lines.find('\n', at), lines.size());
    const std::string line = lines.substr(at, end - at);
    const std::size_t equals = line.find('=');
    std::string name = line.substr(0, equals);
    if (name == "Vector%20Precision") name = "Vector Precision";
    if (equals != std::string::npos) platform::SaveUserSetting(kKey, name, std::stoi(line.substr(equals + 1)));
    at = end + 1;
  }
}

std::string Remembered(const TempDir& dir) {
  StartRememberingFor(dir);
  std::string result;
  for (const char* name : {"Precision", "Vector Precision", "Width"}) {
    const std::optional<int> value = platform::LoadUserSetting(kKey, name);
    if (!value) continue;
    const std::string key = std::string(name) == "Vector Precision" ? "Vector%20Precision" : name;
    result += key + "=" + std::to_string(*value) + ";";
  }
  return result.empty() ? "none" : result;
}

}  // namespace programrun

#endif  // QUORLAN_EXECUTABLE
