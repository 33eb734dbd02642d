#pragma once
// A value read from the INC file that no statement can be written for
// ("Invalid units", "Invalid groove orientation", "Operation type is out of
// range."). It is the fault of the record being handled: the dispatch loop
// adds where that record is (driver/ConvertRecords.cpp, BlamingTheRecord).
// Failures of another kind (the APT file cannot be written, no temporary
// space, no memory) carry no place in the INC file.

#include <stdexcept>

namespace quorlan::context {

class InvalidValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The one way a writer, or a handler judging a value, fails: `message` is
/// the text the user reads, and the loop adds the record's place to it.
/// @throw InvalidValueError always.
[[noreturn]] inline void FailValue(const char* message) { throw InvalidValueError(message); }

}  // namespace quorlan::context
