// The parts of the test support that start programs and name system errors,
// as Linux does them.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/TestSupport.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace quorlan {

namespace testsupport {
namespace {

/// The environment without a display, with quorlan's remembered values in
/// `config`.
std::vector<std::string> ProgramEnvironment(const std::string& config) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view text = *variable;
    // The inherited XDG_CONFIG_HOME is left out because the test's own is added below; with two
    // entries it would be open which one the program finds.
    if (!text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=") && !text.starts_with("XDG_CONFIG_HOME="))
      variables.emplace_back(text);
  }
  variables.push_back("XDG_CONFIG_HOME=" + config);
  return variables;
}

// The pointers lead into `texts`, which must outlive them and stay unchanged meanwhile. The
// closing null is how execve finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::string MissingFileReason() { return "No such file or directory"; }

ProgramOutcome RunInFolder(const std::filesystem::path& folder, const std::string& program,
                           const std::vector<std::string>& arguments) {
  // Made absolute here because the child changes to `folder` before it starts the program, where a
  // relative path would lead elsewhere.
  std::vector<std::string> words{std::filesystem::absolute(program).string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<std::string> variables = ProgramEnvironment((folder / "config").string());
  // Both lists are built before the fork: allocating memory in the child could wait for good on a
  // lock that another thread held at that moment.
  const std::vector<char*> argv = Pointers(words);
  const std::vector<char*> envp = Pointers(variables);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot start " + program);
  if (child == 0) {
    // Only calls a child of a threaded program may make before exec.
    const int input = ::open("/dev/null", O_RDONLY);
    if (::chdir(folder.c_str()) != 0 || input < 0) ::_exit(127);
    // Relative names, so these lines must follow the chdir for the files to land in `folder`.
    const int output = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errors = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || errors < 0 || ::dup2(input, 0) < 0 || ::dup2(output, 1) < 0 || ::dup2(errors, 2) < 0)
      ::_exit(127);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ProgramOutcome outcome;
  int raw = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  pid_t ended = 0;
  // waitpid answers 0 while the child runs, its process id once it has ended and -1 on an error,
  // which leaves the status at -1.
  while ((ended = ::waitpid(child, &raw, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // Time is up: the second, blocking wait collects the killed child, so it has stopped writing
  // before its files are read.
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &raw, 0);
  } else if (ended == child && WIFEXITED(raw)) {
    // A program ended by a signal does not get here and keeps status -1, like one that ran out of
    // time.
    outcome.status = WEXITSTATUS(raw);
  }
  outcome.output = ReadFile(folder / "stdout.txt");
  outcome.errors = ReadFile(folder / "stderr.txt");
  std::filesystem::remove(folder / "stdout.txt");
  std::filesystem::remove(folder / "stderr.txt");
  return outcome;
}

void ForgetRememberedValues() {}

}  // namespace testsupport

}  // namespace quorlan
