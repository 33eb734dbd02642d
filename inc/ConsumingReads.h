#pragma once
// The three records whose handling consumes the records after them, outside
// the dispatch loop's own framing: a ThreadCycle takes its point records, a
// PrintText the PrintText records that follow it, a tool change the feed
// records right after it.

#include <cstdint>
#include <optional>
#include <string>

#include "inc/Field.h"
#include "inc/IncReader.h"

namespace quorlan::inc {

struct ThreadPoints {
  Vector3f first;
  Vector3f last;
};

/// Consumes the point records after a ThreadCycle payload. A CycleOff or
/// RowEnd right after the first point is left for the loop; one that comes
/// later ends the sequence and is consumed with it.
/// @throw FormatError when the sequence is malformed or cut off.
ThreadPoints ReadThreadPoints(IncReader& reader);

/// Appends every PrintText record that directly follows, each after a line
/// feed. A follower is taken as its length byte says; one cut off by the end
/// of the file contributes the bytes that are there. Once the text holds
/// `lineFeedsKept` line feeds, later followers are read but not appended.
void AppendPrintTextFollowers(IncReader& reader, std::string& text, std::size_t lineFeedsKept);

/// Consumes the next record when it is of `type` and answers its payload
/// (the bytes present); nullopt, consuming nothing, otherwise.
std::optional<Payload> ConsumeRecordIfNext(IncReader& reader, std::uint8_t type);

}  // namespace quorlan::inc
