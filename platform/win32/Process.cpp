#include "platform/Process.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <streambuf>

#include "platform/win32/CommandLineWords.h"
#include "platform/win32/ConsoleText.h"
#include "platform/win32/Wide.h"

namespace quorlan::platform {

// argv holds the arguments in the ANSI code page, where a name like 部品.inc
// has no spelling: the wide command line has them all.
std::vector<std::string> Utf8Arguments(int, char**) {
  std::vector<std::string> arguments;
  for (const std::wstring& word : detail::CommandLineWords(::GetCommandLineW()))
    arguments.push_back(detail::Utf8(word));
  return arguments;
}

namespace {

// A stream buffer in front of a console: the program's UTF-8 goes out a
// line at a time (or at a flush: the progress line, a question), as UTF-16
// through WriteConsoleW, never a character cut in two. The C runtime would
// hand the console one byte per write, which a console that does not put
// UTF-8 back together shows as "f��r".
class ConsoleLineBuffer : public std::streambuf {
 public:
  explicit ConsoleLineBuffer(HANDLE console) : console_(console) {}
  ~ConsoleLineBuffer() override { WriteOut(pending_.size()); }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    if (c == '\n') WriteOut(pending_.size());
    return c;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    const std::size_t lineEnd = pending_.rfind('\n');
    if (lineEnd != std::string::npos) WriteOut(lineEnd + 1);
    return count;
  }
  int sync() override {
    WriteOut(detail::WholeCharacters(pending_));
    return 0;
  }

 private:
  // A console that has gone (the dialog let it go) takes nothing: the text
  // is dropped, as a closed console window would drop it.
  void WriteOut(std::size_t length) {
    if (length == 0) return;
    detail::WriteToConsole(console_, std::string_view(pending_).substr(0, length));
    pending_.erase(0, length);
  }

  HANDLE console_;
  std::string pending_;
};

// One of standard output and error while it is a console: its buffer in
// place of the stream's own, and the console's mode as it was before.
struct ConsoleStream {
  ConsoleStream(std::ostream& stream, HANDLE console) : stream(stream), buffer(console), console(console) {
    stream.flush();
    previous = stream.rdbuf(&buffer);
    // Whole lines: no write per insertion, as unitbuf (std::cerr) would ask.
    wasUnitBuffered = (stream.flags() & std::ios::unitbuf) != 0;
    stream.unsetf(std::ios::unitbuf);
    // The progress line redraws itself with a terminal's control sequences,
    // which a console takes as such only when asked to.
    modeKnown = ::GetConsoleMode(console, &mode);
    if (modeKnown) ::SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  }
  ~ConsoleStream() {
    stream.flush();
    stream.rdbuf(previous);
    if (wasUnitBuffered) stream.setf(std::ios::unitbuf);
    if (modeKnown) ::SetConsoleMode(console, mode);
  }
  ConsoleStream(const ConsoleStream&) = delete;
  ConsoleStream& operator=(const ConsoleStream&) = delete;

  std::ostream& stream;
  ConsoleLineBuffer buffer;
  HANDLE console;
  std::streambuf* previous = nullptr;
  bool wasUnitBuffered = false;
  DWORD mode = 0;
  bool modeKnown = false;
};

}  // namespace

struct StandardStreams::Consoles {
  std::unique_ptr<ConsoleStream> output;
  std::unique_ptr<ConsoleStream> errors;
};

StandardStreams::StandardStreams() : consoles_(std::make_unique<Consoles>()) {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE errors = ::GetStdHandle(STD_ERROR_HANDLE);
  if (detail::IsConsoleOutput(output)) consoles_->output = std::make_unique<ConsoleStream>(std::cout, output);
  if (detail::IsConsoleOutput(errors)) consoles_->errors = std::make_unique<ConsoleStream>(std::cerr, errors);
}

// Errors first, so that standard output's mode, taken before the errors'
// change, is the one left on a console that both share.
StandardStreams::~StandardStreams() {
  consoles_->errors.reset();
  consoles_->output.reset();
}

}  // namespace quorlan::platform
