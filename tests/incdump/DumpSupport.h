#pragma once
// Dumping bytes in memory and reading the dump's lines back by offset.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tools/incdump/Dumper.h"

namespace quorlan {

namespace dumptest {

using Bytes = std::vector<std::uint8_t>;

struct Dumped {
  std::string text;
  incdump::DumpCounts counts;
};

Dumped DumpBytes(const Bytes& bytes, std::uint64_t fromByte = 0);
/// The same read as from a file, through a window of `windowBytes`.
Dumped DumpThroughWindow(const Bytes& bytes, std::size_t windowBytes);

/// One line of a dump: the statement without its padding, the offset of
/// its comment and the note after it.
struct DumpLine {
  std::string statement;
  std::uint64_t offset = 0;
  std::string note;
  std::uint64_t record = 0;  ///< the record's number, 0 on lines without it
  int type = -1;             ///< the record's type, -1 on lines without it
  std::string names = {};    ///< what the record's choices mean ("units=1 MM")
  /// The statement, offset and note; the number, type and names are checked apart.
  friend bool operator==(const DumpLine& a, const DumpLine& b) {
    return a.statement == b.statement && a.offset == b.offset && a.note == b.note;
  }
};
void PrintTo(const DumpLine& line, std::ostream* out);

/// The lines that carry an offset comment, in order.
std::vector<DumpLine> Lines(const std::string& text);

/// The file's bytes from `from` on.
Bytes Tail(const Bytes& bytes, std::uint64_t from);

}  // namespace dumptest

}  // namespace quorlan
