// incasm: assembles a fixture description into an INC file.
//   incasm <description.incasm> <output.inc>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "tools/incasm/Assembler.h"

namespace quorlan::incasm {
namespace {

int RunProgram(int argc, char** argv) {
  // Named so that it lives until the function returns; a temporary would be destroyed at once.
  const platform::StandardStreams standardStreams;
  const std::vector<std::string> arguments = platform::Utf8Arguments(argc, argv);
  // The count excludes the program name. Wrong usage returns 2, a failed run 1.
  if (arguments.size() != 2) {
    std::cerr << "usage: incasm <description.incasm> <output.inc>\n";
    return 2;
  }
  const std::string& input = arguments[0];
  const std::string& output = arguments[1];
  std::ifstream in(platform::PathFromUtf8(input), std::ios::binary);
  if (!in) {
    std::cerr << "incasm: cannot read " << input << "\n";
    return 1;
  }
  std::stringstream source;
  // An empty input sets the fail bit on this stream, but str() still returns an empty string.
  source << in.rdbuf();
  try {
    // Assembly finishes before the output is opened, because opening truncates it. A faulty
    // description thus leaves an existing output file as it was.
    const std::vector<std::uint8_t> bytes = Assemble(source.str());
    std::ofstream out(platform::PathFromUtf8(output), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "incasm: cannot write " << output << "\n";
      return 1;
    }
  } catch (const AssembleError& e) {
    std::cerr << input << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace quorlan::incasm

int main(int argc, char** argv) { return quorlan::incasm::RunProgram(argc, argv); }
