#include "tests/incdump/DumpSupport.h"

#include <sstream>

#include "inc/ByteSource.h"

namespace dumptest {

Dumped DumpBytes(const Bytes& bytes, std::uint64_t fromByte) {
  const inc::MemorySource source(bytes);
  std::ostringstream out;
  Dumped dumped;
  dumped.counts = incdump::Dump(source, out, incdump::DumpOptions{fromByte});
  dumped.text = out.str();
  return dumped;
}

std::vector<DumpLine> Lines(const std::string& text) {
  std::vector<DumpLine> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto mark = line.rfind("  # @");
    if (mark == std::string::npos) continue;
    DumpLine parsed;
    parsed.statement = line.substr(0, line.find_last_not_of(' ', mark) + 1);
    std::size_t end = 0;
    parsed.offset = std::stoull(line.substr(mark + 5), &end);
    const std::size_t noteAt = mark + 5 + end;
    if (noteAt < line.size()) parsed.note = line.substr(noteAt + 1);
    lines.push_back(parsed);
  }
  return lines;
}

void PrintTo(const DumpLine& line, std::ostream* out) {
  *out << "{\"" << line.statement << "\" @" << line.offset << " \"" << line.note << "\"}";
}

Bytes Tail(const Bytes& bytes, std::uint64_t from) {
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(from, bytes.size())), bytes.end());
}

}  // namespace dumptest
