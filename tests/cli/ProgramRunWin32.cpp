// Starting the real program on Windows (under wine here): CreateProcessW in
// the test's folder, standard output and error into files there, standard
// input from NUL. The remembered values live in the registry, one key for
// every test: a test that starts in a new folder starts with none, as a new
// configuration folder does on Linux. A program that opens a window here has
// nobody to close it: it is ended at once and the test fails.

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <chrono>
#include <cwchar>
#include <optional>
#include <thread>
#include <vector>

#include "platform/Paths.h"
#include "platform/UserSettings.h"
#include "tests/cli/ProgramRun.h"
#include "tests/support/StartProcessWin32.h"

namespace quorlan {

#ifdef QUORLAN_EXECUTABLE

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;

namespace programrun {
namespace {

constexpr DWORD kPatienceMs = 60'000;
constexpr const char* kKey = "TALMIRCO\\Quorlan\\Settings";

/// The registry stands for the configuration folder of Linux: the values of
/// one test's folder, cleared when another folder comes.
void StartRememberingFor(const TempDir& dir) {
  static std::optional<fs::path> current;
  if (current == dir.path()) return;
  current = dir.path();
  testsupport::ForgetRememberedValues();
}

HANDLE Inheritable(const fs::path& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

/// Starts the program; `ownConsole` gives it a hidden console of its own, on
/// which console events reach it alone. Standard input is `input` when
/// given (a console's input), else NUL.
PROCESS_INFORMATION Spawn(const TempDir& dir, const std::vector<std::string>& arguments, bool ownConsole,
                          HANDLE console = nullptr) {
  StartRememberingFor(dir);
  std::wstring command = testsupport::WindowsCommandLine(QUORLAN_EXECUTABLE, arguments);
  const HANDLE input = console != nullptr ? console : Inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE output = Inheritable(dir / "stdout.txt", GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE errors = Inheritable(dir / "stderr.txt", GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = errors;
  PROCESS_INFORMATION process{};
  const DWORD flags = ownConsole ? CREATE_NEW_CONSOLE : 0;
  const bool started =
      testsupport::StartProcess(nullptr, command.data(), TRUE, flags, dir.path().c_str(), &startup, &process);
  if (!started) ADD_FAILURE() << "cannot start " << QUORLAN_EXECUTABLE << ": error " << ::GetLastError();
  if (console == nullptr) ::CloseHandle(input);
  ::CloseHandle(output);
  ::CloseHandle(errors);
  return process;
}

/// Whether `process` shows a window: the dialog, a message box.
bool ShowsAWindow(DWORD process) {
  struct Search {
    DWORD process;
    bool found;
  } search{process, false};
  ::EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& search = *reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        search.found = owner == search.process && ::IsWindowVisible(window);
        return !search.found;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

/// Waits for the end, at most kPatienceMs; a window of the program ends the
/// wait at once, as nobody would ever answer it.
bool WaitWithoutWindows(const PROCESS_INFORMATION& process) {
  constexpr DWORD kLookEveryMs = 100;
  for (DWORD waited = 0; waited < kPatienceMs; waited += kLookEveryMs) {
    if (::WaitForSingleObject(process.hProcess, kLookEveryMs) == WAIT_OBJECT_0) return true;
    if (ShowsAWindow(process.dwProcessId)) {
      ADD_FAILURE() << "the program opened a window that no test drives";
      return false;
    }
  }
  ADD_FAILURE() << "the program did not end";
  return false;
}

Started Collect(const TempDir& dir, PROCESS_INFORMATION& process) {
  Started started;
  if (process.hProcess != nullptr) {
    if (!WaitWithoutWindows(process)) {
      ::TerminateProcess(process.hProcess, 999);
      ::WaitForSingleObject(process.hProcess, INFINITE);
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
  testsupport::RemoveWhenReleased(dir / "stdout.txt");
  testsupport::RemoveWhenReleased(dir / "stderr.txt");
  return started;
}

}  // namespace

Started Start(const TempDir& dir, const std::vector<std::string>& arguments, const std::vector<std::string>&) {
  PROCESS_INFORMATION process = Spawn(dir, arguments, false);
  return Collect(dir, process);
}

namespace {

/// A key pressed and let go on a console.
void Press(std::vector<INPUT_RECORD>& keys, wchar_t character, WORD virtualKey) {
  INPUT_RECORD key{};
  key.EventType = KEY_EVENT;
  key.Event.KeyEvent.wRepeatCount = 1;
  key.Event.KeyEvent.wVirtualKeyCode = virtualKey;
  key.Event.KeyEvent.uChar.UnicodeChar = character;
  key.Event.KeyEvent.bKeyDown = TRUE;
  keys.push_back(key);
  key.Event.KeyEvent.bKeyDown = FALSE;
  keys.push_back(key);
}

/// `typed` as keys on a Windows console: "\n" is Enter, and Ctrl+D (the end
/// of input on a terminal) is Ctrl+Z and Enter, the end of input there.
std::vector<INPUT_RECORD> Keys(const std::string& typed) {
  std::vector<INPUT_RECORD> keys;
  const std::wstring characters = platform::PathFromUtf8(typed).native();
  for (const wchar_t c : characters) {
    if (c == L'\n') {
      Press(keys, L'\r', VK_RETURN);
    } else if (c == L'\x04') {
      Press(keys, L'\x1a', 'Z');
      Press(keys, L'\r', VK_RETURN);
    } else {
      Press(keys, c, 0);
    }
  }
  return keys;
}

}  // namespace

// The program shares a console of this process's own (made in place of any
// console it was started on, and again when a console event took it away),
// with the console's input as its standard input; the keys wait there until
// the program reads them.
Started StartOnTerminal(const TempDir& dir, const std::vector<std::string>& arguments, const std::string& typed) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const auto openInput = [&] {
    return ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                         OPEN_EXISTING, 0, nullptr);
  };
  static bool made = false;
  HANDLE console = made ? openInput() : INVALID_HANDLE_VALUE;
  if (console == INVALID_HANDLE_VALUE) {
    ::FreeConsole();
    made = ::AllocConsole();
    console = openInput();
  }
  if (console == INVALID_HANDLE_VALUE) {
    ADD_FAILURE() << "no console: error " << ::GetLastError();
    return {};
  }
  ::FlushConsoleInputBuffer(console);
  const std::vector<INPUT_RECORD> keys = Keys(typed);
  DWORD written = 0;
  if (!keys.empty() && !::WriteConsoleInputW(console, keys.data(), static_cast<DWORD>(keys.size()), &written))
    ADD_FAILURE() << "typing: error " << ::GetLastError();
  PROCESS_INFORMATION process = Spawn(dir, arguments, false, console);
  Started started = Collect(dir, process);
  ::CloseHandle(console);
  return started;
}

Background::Background(const TempDir& dir, const std::vector<std::string>& arguments) : dir_(dir) {
  const PROCESS_INFORMATION process = Spawn(dir, arguments, true);
  pid_ = static_cast<int>(process.dwProcessId);
  ::CloseHandle(process.hThread);
  handle_ = process.hProcess;
}

namespace {

BOOL WINAPI IgnoreConsoleEvent(DWORD) { return TRUE; }

/// Where kernel32's CtrlRoutine lies in `process`: the routine that Windows
/// starts a thread at in every program on a console when a key like Ctrl+C
/// is pressed there, and which calls the program's console handlers.
LPTHREAD_START_ROUTINE ControlRoutineIn(HANDLE process) {
  const auto* routine =
      reinterpret_cast<const char*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "CtrlRoutine"));
  HMODULE module = nullptr;
  wchar_t path[MAX_PATH];
  if (routine == nullptr ||
      !::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(routine), &module) ||
      ::GetModuleFileNameW(module, path, MAX_PATH) == 0)
    return nullptr;
  // The same library in the other program, at its own address there.
  const wchar_t* name = std::wcsrchr(path, L'\\') != nullptr ? std::wcsrchr(path, L'\\') + 1 : path;
  const HANDLE modules = ::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, ::GetProcessId(process));
  if (modules == INVALID_HANDLE_VALUE) return nullptr;
  MODULEENTRY32W entry{};
  entry.dwSize = sizeof entry;
  LPTHREAD_START_ROUTINE there = nullptr;
  for (bool more = ::Module32FirstW(modules, &entry); more && there == nullptr; more = ::Module32NextW(modules, &entry))
    if (::_wcsicmp(entry.szModule, name) == 0)
      there = reinterpret_cast<LPTHREAD_START_ROUTINE>(entry.modBaseAddr +
                                                       (routine - reinterpret_cast<const char*>(module)));
  ::CloseHandle(modules);
  return there;
}

/// Delivers a console event to `process` as Windows does: a thread of the
/// program's own at CtrlRoutine.
bool StartControlRoutine(HANDLE process, DWORD event) {
  const LPTHREAD_START_ROUTINE routine = ControlRoutineIn(process);
  if (routine == nullptr) return false;
  const HANDLE thread = ::CreateRemoteThread(process, nullptr, 0, routine,
                                             reinterpret_cast<LPVOID>(static_cast<DWORD_PTR>(event)), 0, nullptr);
  if (thread == nullptr) return false;
  ::CloseHandle(thread);
  return true;
}

}  // namespace

Background::~Background() {
  if (handle_ == nullptr) return;
  ::TerminateProcess(handle_, 999);
  ::WaitForSingleObject(handle_, INFINITE);
  ::CloseHandle(handle_);
}

// A key's console event goes to every process on a console, from a process
// on it: this one joins the program's console for the moment and goes back
// to its own console (if it had one) afterwards. It ignores console events
// from then on, as one may reach it late, on a thread of its own. Where the
// console cannot send the event (wine sends Ctrl+C only), and for a closed
// window, which no program can send, the program gets it as the console
// would give it: see StartControlRoutine.
bool Background::SendConsoleEvent(ConsoleEvent which) {
  if (which == ConsoleEvent::Close) return StartControlRoutine(static_cast<HANDLE>(handle_), CTRL_CLOSE_EVENT);
  static const bool ignoring = ::SetConsoleCtrlHandler(IgnoreConsoleEvent, TRUE);
  (void)ignoring;
  const DWORD event = which == ConsoleEvent::CtrlBreak ? CTRL_BREAK_EVENT : CTRL_C_EVENT;
  const bool hadConsole = ::GetConsoleWindow() != nullptr;
  ::FreeConsole();
  bool sent = false;
  if (::AttachConsole(static_cast<DWORD>(pid_))) {
    sent = ::GenerateConsoleCtrlEvent(event, 0);
    ::FreeConsole();
  }
  if (hadConsole) ::AttachConsole(ATTACH_PARENT_PROCESS);
  return sent || StartControlRoutine(static_cast<HANDLE>(handle_), event);
}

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
  // The lines are all there is, as the whole configuration file on Linux.
  testsupport::ForgetRememberedValues();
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

}  // namespace quorlan
