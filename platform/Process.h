#pragma once
// What every program does first: its arguments as UTF-8 (on Windows from the
// wide command line, since argv is in the ANSI code page), and the standard
// streams in binary mode, so "\n" is written as it is and no byte ends a read.

#include <string>
#include <vector>

namespace platform {

/// The arguments after the program's name, as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

/// Standard input, output and error in binary mode; on Windows the console
/// also shows UTF-8.
void UseBinaryStandardStreams();

}  // namespace platform
