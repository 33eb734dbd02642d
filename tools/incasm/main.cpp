// incasm: assembles a fixture description into an INC file.
//   incasm <description.incasm> <output.inc>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "tools/incasm/Assembler.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: incasm <description.incasm> <output.inc>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "incasm: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::stringstream source;
  source << in.rdbuf();
  try {
    const std::vector<std::uint8_t> bytes = incasm::Assemble(source.str());
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "incasm: cannot write " << argv[2] << "\n";
      return 1;
    }
  } catch (const incasm::AssembleError& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
