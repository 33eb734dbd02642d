// Writes an INC file of a given size made of the records that make the
// converter hold or look ahead the most, for measuring its peak memory:
//
//   make_worst_case KIND MEGABYTES OUT.inc
//
// KIND: zeros (a valid header, then zero bytes), tooldefs (tool definitions
// with no tool change after them), operations (operations, for -OP),
// tooltexts (tool texts after one tool change), deferred (deferred texts
// that no tool change writes), printtext (one print text of endless
// followers), held (frame lines held back behind an operation).

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

struct Kind {
  const char* lead;  // records once after the header
  const char* unit;  // records repeated until the size is reached
};

const std::map<std::string, Kind> kKinds = {
    {"zeros", {"", ""}},
    {"tooldefs", {"", "ToolDefinition kind=0 library=17 desc=\"End mill\" radius=0.25\n"}},
    {"operations", {"", "Operation 5\n"}},
    {"tooltexts", {"ToolChange tool=1\n", "ToolText \"PPRINT/A TOOL TEXT THAT IS WRITTEN AT THE TOOL CHANGE\"\n"}},
    {"deferred", {"", "DeferredText \"PPRINT/A DEFERRED TEXT WAITING FOR A TOOL CHANGE\"\n"}},
    {"printtext", {"", "PrintText \"A LINE OF A PRINT TEXT THAT NEVER ENDS\"\n"}},
    {"held", {"Operation 2\n", "MultaxOn\nMultaxOff\n"}},
};

}  // namespace

}  // namespace quorlan

int main(int argc, char** argv) {
  if (argc != 4 || quorlan::kKinds.count(argv[1]) == 0) {
    std::cerr << "usage: make_worst_case zeros|tooldefs|operations|tooltexts|deferred|printtext|held MEGABYTES OUT\n";
    return 2;
  }
  const quorlan::Kind& kind = quorlan::kKinds.at(argv[1]);
  const std::uint64_t target = std::strtoull(argv[2], nullptr, 10) << 20;
  const std::vector<std::uint8_t> header = quorlan::incasm::Assemble("header\n");
  std::vector<std::uint8_t> lead = quorlan::incasm::Assemble(std::string("header\n") + kind.lead);
  std::vector<std::uint8_t> unit = quorlan::incasm::Assemble(std::string("header\n") + kind.unit);
  unit.erase(unit.begin(), unit.begin() + static_cast<std::ptrdiff_t>(header.size()));
  if (unit.empty()) unit.assign(1 << 16, 0);

  std::vector<std::uint8_t> block;
  while (block.size() < (1u << 20)) block.insert(block.end(), unit.begin(), unit.end());
  std::ofstream out(argv[3], std::ios::binary);
  out.write(reinterpret_cast<const char*>(lead.data()), static_cast<std::streamsize>(lead.size()));
  for (std::uint64_t written = lead.size(); written < target; written += block.size())
    out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
  return out ? 0 : 1;
}
