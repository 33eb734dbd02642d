#pragma once
// What every program does first: its arguments as UTF-8 (on Windows from the
// wide command line, since argv is in the ANSI code page), and its standard
// output and error made ready for the program's UTF-8 text.

#include <memory>
#include <string>
#include <vector>

namespace quorlan::platform {

/// The arguments after the program's name, as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

/// Standard output and error as the programs write them, for as long as the
/// object lives (one in main, before anything is written). Files and pipes
/// get the bytes as written, UTF-8 with "\n" as it is (binary mode on
/// Windows). On Windows, a stream that is a console gets whole lines through
/// the console's wide-character output, so umlauts read right whatever its
/// code page, which is never changed; the console's control sequences (the
/// progress line) are on while the object lives and its mode is put back at
/// the end. Standard input, which only a person's typed answers come
/// through, keeps the console's text mode (Ctrl+Z ends it there).
class StandardStreams {
 public:
  StandardStreams();
  ~StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

 private:
  struct Consoles;
  std::unique_ptr<Consoles> consoles_;
};

}  // namespace quorlan::platform
