#pragma once
// Starting the real program as a user does: in a folder of its own, with its
// configuration below that folder (the registry on Windows) and without a
// display unless asked for.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace quorlan {

namespace programrun {

struct Started {
  int status = -1;     // the exit status; -1 when the program did not exit by itself
  std::string errors;  // standard error
  std::string output;  // standard output
};

/// Runs the program in `dir` with standard input from /dev/null, without any
/// display variable, with its configuration below dir/config; `environment`
/// ("DISPLAY=:97") is set on top. A program that hangs is ended after 60 s.
Started Start(const testsupport::TempDir& dir, const std::vector<std::string>& arguments,
              const std::vector<std::string>& environment = {});

/// As Start, but standard input is a terminal (a pseudo-terminal; on Windows
/// a console) on which `typed` is typed; "\x04" at the start of a line ends
/// the input (on Windows it is typed as Ctrl+Z and Enter).
Started StartOnTerminal(const testsupport::TempDir& dir, const std::vector<std::string>& arguments,
                        const std::string& typed);

/// The program started as Start starts it, but left running so that the test
/// can act while it runs. A program still running at destruction is killed.
/// On Windows it runs on a console of its own (hidden), for console events.
class Background {
 public:
  Background(const testsupport::TempDir& dir, const std::vector<std::string>& arguments);
  ~Background();
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;

#ifdef _WIN32
  enum class ConsoleEvent { CtrlC, CtrlBreak, Close };
  /// Ctrl+C or Ctrl+Break pressed on the program's console, or its window
  /// closed, as a person would do it. False when it could not be sent.
  bool SendConsoleEvent(ConsoleEvent event);
#else
  void Signal(int signalNumber);
#endif
  bool Running();
  /// Waits for the end (at most 60 s).
  Started Wait();

 private:
  const testsupport::TempDir& dir_;
  int pid_ = -1;
#ifdef _WIN32
  void* handle_ = nullptr;  // the process
#else
  int raw_ = 0;
  bool ended_ = false;
#endif
};

std::filesystem::path ConfigFile(const testsupport::TempDir& dir);
/// Puts `lines` into the "Settings" group of the remembered values.
void WriteRemembered(const testsupport::TempDir& dir, const std::string& lines);
/// The remembered values as the program wrote them, in a fixed order, or "none".
std::string Remembered(const testsupport::TempDir& dir);

}  // namespace programrun

}  // namespace quorlan
