/*
 * Runs the program in a test's folder and hands back its exit status and what it wrote. Start goes
 * through a shell and blocks; Background and StartOnTerminal fork through Spawn and reap the child
 * themselves. The three ways meet in Collect, which needs the process to have ended, because it
 * reads stdout.txt and stderr.txt and then removes them. Two programs running at once in one
 * folder would share those files. The remembered values are read and written below dir/config,
 * where XDG_CONFIG_HOME points the program.
 */
#include "tests/cli/ProgramRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace quorlan {

#ifdef QUORLAN_EXECUTABLE

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace programrun {

namespace {

constexpr auto kPatience = std::chrono::seconds(60);

// `raw` is a wait status as waitpid and std::system give it, not an exit code: exit code 2 arrives
// encoded and is unpacked here, while death by a signal becomes -1.
Started Collect(const TempDir& dir, int raw) {
  Started started;
  started.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  started.errors = ReadFile(dir / "stderr.txt");
  started.output = ReadFile(dir / "stdout.txt");
  fs::remove(dir / "stdout.txt");
  fs::remove(dir / "stderr.txt");
  return started;
}

bool IsDisplayVariable(const std::string& entry) {
  // The "=" keeps a longer name that merely begins with DISPLAY from matching. XDG_CONFIG_HOME is
  // dropped because Spawn adds its own, and two entries of one name would leave it open which one
  // counts.
  for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_CONFIG_HOME="})
    if (entry.starts_with(name)) return true;
  return false;
}

// The pointers lead into `strings`, which must stay alive and unchanged until execve; the null
// pointer marks the end of the array for it.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Started Start(const TempDir& dir, const std::vector<std::string>& arguments,
              const std::vector<std::string>& environment) {
  // Single quotes keep the shell from expanding arguments such as "/?" or splitting at spaces, so
  // no path or argument may itself contain a single quote.
  std::string command = "cd '" + dir.path().string() +
                        "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME='" +
                        (dir / "config").string() + "'";
  // These come after the -u options, so DISPLAY=:97 is set although DISPLAY was just removed.
  for (const std::string& variable : environment) command += " '" + variable + "'";
  command += " timeout " + std::to_string(kPatience.count()) + " '" + QUORLAN_EXECUTABLE + "'";
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  command += " >stdout.txt 2>stderr.txt </dev/null";
  return Collect(dir, std::system(command.c_str()));
}

namespace {

/// Starts the program with `input` as its standard input; `closeInChild` is
/// a descriptor the child must not keep (or -1).
pid_t Spawn(const TempDir& dir, const std::vector<std::string>& arguments, int input, int closeInChild) {
  // Everything the child needs is made before fork: after it, only calls
  // that are safe in a copy of a threaded process.
  std::vector<std::string> argumentStrings{QUORLAN_EXECUTABLE};
  argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environmentStrings;
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!IsDisplayVariable(*entry)) environmentStrings.emplace_back(*entry);
  environmentStrings.push_back("XDG_CONFIG_HOME=" + (dir / "config").string());
  std::vector<char*> argv = Pointers(argumentStrings);
  std::vector<char*> envp = Pointers(environmentStrings);
  const std::string folder = dir.path().string();
  const std::string outPath = (dir / "stdout.txt").string();
  const std::string errPath = (dir / "stderr.txt").string();

  const pid_t child = fork();
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit skips the exit handlers and stream buffers copied from the test process. The test sees
    // 126 or 127 as the status when the program could not be started.
    if (chdir(folder.c_str()) != 0 || out < 0 || err < 0) _exit(126);
    dup2(input, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    if (closeInChild >= 0) close(closeInChild);
    close(input);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return child;
}

}  // namespace

Background::Background(const TempDir& dir, const std::vector<std::string>& arguments) : dir_(dir) {
  // Close-on-exec applies to this descriptor but not to its dup2 copy, so the program keeps just
  // its standard input.
  const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
  pid_ = Spawn(dir, arguments, input, -1);
  close(input);
}

Background::~Background() {
  // Once the child has been reaped its number may belong to another process, so it must not be
  // signalled again.
  if (ended_ || pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, &raw_, 0);
}

void Background::Signal(int signalNumber) { kill(pid_, signalNumber); }

// The call that finds the program ended also reaps it and keeps its status in raw_; ended_ then
// prevents a second waitpid, which would fail.
bool Background::Running() {
  if (ended_) return false;
  if (waitpid(pid_, &raw_, WNOHANG) == 0) return true;
  ended_ = true;
  return false;
}

Started Background::Wait() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (Running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      // The loop goes on after the kill until Running has reaped the child, so Collect gets the
      // signal's status and reports -1.
      kill(pid_, SIGKILL);
      ADD_FAILURE() << "the program did not end";
    }
    usleep(2000);
  }
  return Collect(dir_, raw_);
}

Started StartOnTerminal(const TempDir& dir, const std::vector<std::string>& arguments, const std::string& typed) {
  int terminal = -1;
  int programSide = -1;
  if (openpty(&terminal, &programSide, nullptr, nullptr, nullptr) != 0) {
    ADD_FAILURE() << "no pseudo-terminal";
    return {};
  }
  const pid_t child = Spawn(dir, arguments, programSide, terminal);
  // The child has its own copy of this side; the test keeps the other one for typing.
  close(programSide);
  // The terminal keeps the typed lines until the program reads them.
  if (write(terminal, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) ADD_FAILURE() << "typing";
  // Read the terminal's echo so it never fills up, until the program ends.
  int raw = 0;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (waitpid(child, &raw, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &raw, 0);
      ADD_FAILURE() << "the program did not end";
      break;
    }
    pollfd echo{terminal, POLLIN, 0};
    // The wait of up to 10 ms also paces the loop. What is read is thrown away, as the program's
    // output goes to the files.
    if (poll(&echo, 1, 10) > 0 && (echo.revents & POLLIN) != 0) {
      char buffer[256];
      [[maybe_unused]] const ssize_t drained = read(terminal, buffer, sizeof buffer);
    }
  }
  close(terminal);
  return Collect(dir, raw);
}

fs::path ConfigFile(const TempDir& dir) { return dir / "config/TALMIRCO/Quorlan.conf"; }

void WriteRemembered(const TempDir& dir, const std::string& lines) {
  fs::create_directories(dir / "config/TALMIRCO");
  WriteFile(ConfigFile(dir), "[Settings]\n" + lines);
}

std::string Remembered(const TempDir& dir) {
  if (!fs::exists(ConfigFile(dir))) return "none";
  std::string text = ReadFile(ConfigFile(dir));
  std::string result;
  // Searching from the preceding newline keeps "Precision=" from matching inside
  // "Vector%20Precision=". A file with Width=80 before Precision=5 gives "Precision=5;Width=80;".
  // If no key is found, the result is empty rather than "none".
  for (const char* key : {"Precision=", "Vector%20Precision=", "Width="}) {
    const auto at = text.find(std::string("\n") + key);
    if (at == std::string::npos) continue;
    result += text.substr(at + 1, text.find('\n', at + 1) - at - 1) + ";";
  }
  return result;
}

}  // namespace programrun

#endif  // QUORLAN_EXECUTABLE

}  // namespace quorlan
