/*
 * Runs the dumper on bytes in memory and parses its text back into comparable lines. DumpBytes and
 * DumpThroughWindow differ in the byte source and options they hand to the dumper; both return the
 * text with the counts. Lines depends on the exact layout of the offset comment, so a change to
 * that layout in the dumper must be followed here.
 */
#include "tests/incdump/DumpSupport.h"

#include <sstream>

#include "inc/ByteSource.h"

namespace quorlan {

namespace dumptest {

namespace {

/// Bytes read as a file is: copied into the reader's window piece by piece,
/// so that the window refills.
class CopiedSource final : public inc::ByteSource {
 public:
  explicit CopiedSource(const Bytes& bytes) : memory_(bytes) {}
  std::uint64_t Size() const override { return memory_.Size(); }
  std::size_t ReadAt(std::uint64_t offset, inc::MutableBytes into) const override {
    return memory_.ReadAt(offset, into);
  }

 private:
  inc::MemorySource memory_;
};

}  // namespace

Dumped DumpThroughWindow(const Bytes& bytes, std::size_t windowBytes) {
  const CopiedSource source(bytes);
  std::ostringstream out;
  incdump::DumpOptions options;
  options.windowBytes = windowBytes;
  Dumped dumped;
  dumped.counts = incdump::Dump(source, out, options);
  dumped.text = out.str();
  return dumped;
}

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
    // The last mark counts, as a quoted text in the statement may hold the same characters.
    const auto mark = line.rfind("  # @");
    if (mark == std::string::npos) continue;
    DumpLine parsed;
    // Searching back from the mark drops the padding that aligns the comments.
    parsed.statement = line.substr(0, line.find_last_not_of(' ', mark) + 1);
    std::size_t end = 0;
    parsed.offset = std::stoull(line.substr(mark + 5), &end);
    std::string rest = line.substr(mark + 5 + end);
    // After the offset the rest reads like " record 3, type 81 (code=1 CYCLE/DEEP); note", where
    // the names and the note are optional.
    if (rest.starts_with(" record ")) {
      std::size_t used = 0;
      parsed.record = std::stoull(rest.substr(8), &used);
      const std::size_t typeAt = rest.find(", type ");
      parsed.type = std::stoi(rest.substr(typeAt + 7), &used);
      rest = rest.substr(typeAt + 7 + used);
      if (rest.starts_with(" (")) {
        const std::size_t close = rest.find(')');
        parsed.names = rest.substr(2, close - 2);
        rest = rest.substr(close + 1);
      }
      if (rest.starts_with(";")) rest = rest.substr(1);
    }
    // One space still stands before the note.
    if (!rest.empty()) parsed.note = rest.substr(1);
    lines.push_back(parsed);
  }
  return lines;
}

void PrintTo(const DumpLine& line, std::ostream* out) {
  *out << "{\"" << line.statement << "\" @" << line.offset << " \"" << line.note << "\"}";
}

Bytes Tail(const Bytes& bytes, std::uint64_t from) {
  // A start past the end is clamped and gives an empty result.
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(from, bytes.size())), bytes.end());
}

}  // namespace dumptest

}  // namespace quorlan
