#pragma once
// What every program does first: its arguments as UTF-8 (on Windows from the
// wide command line, since argv is in the ANSI code page), and standard
// output and error in binary mode, so "\n" is written as it is.

#include <string>
#include <vector>

namespace platform {

/// The arguments after the program's name, as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

/// Standard output and error in binary mode; on Windows the console also
/// shows UTF-8, and standard input, which only a person's typed answers come
/// through, keeps the console's text mode (Ctrl+Z ends it there).
void UseBinaryStandardStreams();

}  // namespace platform
