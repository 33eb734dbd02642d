#pragma once
// incdump: an INC file as the fixture text that incasm assembles back into
// the same bytes. The header line first, then one line per record as the
// converter frames it (inc/Framing.h: a record whose payload the loop does
// not read is two bytes long, its length byte kept with length=; the points
// of a threading cycle are framed as the cycle takes them), each with its
// byte offset in a comment: the named form where the record has its layout's
// length, the generic typed form otherwise, and raw bytes for a header that
// carries more than magic and version and for a cut-off end. A comment line
// marks where the converter stops on a framing fault, and why.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "inc/ByteSource.h"

namespace quorlan::incdump {

struct DumpOptions {
  /// The dump starts at the record (or the header) that holds this byte; the
  /// text then assembles into the file's bytes from that record on.
  std::uint64_t fromByte = 0;
  /// The window the file is read through (tests make it small).
  std::size_t windowBytes = 1 << 20;
};

/// Where the converter stops reading the file, and why (a framing fault:
/// a wrong length, a file that ends early).
struct Stop {
  std::uint64_t offset = 0;
  std::string why;
  bool operator==(const Stop&) const = default;
};

/// What the lines were written as. A form line is assembled again before it
/// is written; one that does not give back the record's bytes is replaced
/// by the next plainer form, and counted here.
struct DumpCounts {
  std::uint64_t named = 0;
  std::uint64_t generic = 0;
  std::uint64_t raw = 0;  ///< lines of raw bytes
  std::uint64_t namedRefused = 0;
  std::uint64_t genericRefused = 0;
  /// Where the dump started: 0, or the offset of the record holding fromByte.
  std::uint64_t startOffset = 0;
  /// Where the converter stops, when its framing does (also before the start).
  std::optional<Stop> converterStop;
  /// The file does not start with the INC header's magic number.
  bool notInc = false;
};

/// Streams the dump of `source` to `out`, reading through a window of bounded size.
/// @throw std::runtime_error when fromByte lies beyond the end of the file.
DumpCounts Dump(const inc::ByteSource& source, std::ostream& out, const DumpOptions& options = {});

}  // namespace quorlan::incdump
