#pragma once
// The two ways the reading side fails, and where in the file it happened.
//
// FormatError: a framing fault the dispatch loop finds itself; the loop shows
// message 104 and ends the run with -1.
// InvalidRecordError ("Invalid INC record encountered"): a fixed-size record
// with another length; it passes to the conversion run like any writer error.
//
// Both carry the failing record's location once the loop has attached it, so
// the message can say where the file is broken without changing its first
// line, which users and scripts already know.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace quorlan::inc {

/// Message 104, shown for every format error that the dispatch loop detects.
inline constexpr const char* kMessage104 = "Ungültiges Format beim Lesen der INC Einträge vorgefunden!";
inline constexpr const char* kInvalidRecord = "Invalid INC record encountered";

/// A payload that is not as long as its record needs.
struct LengthFault {
  enum class Kind : std::uint8_t {
    WrongLength,   ///< the length byte declares `found`, the type needs `expected`
    CutOff,        ///< the file ends after `found` of the `expected` payload bytes
    NoLengthByte,  ///< the file ends right after the type byte
  };
  Kind kind = Kind::WrongLength;
  std::uint32_t found = 0;
  std::uint32_t expected = 0;
  bool operator==(const LengthFault&) const = default;
};

/// The record a reader took last: where its type byte is, its number in the
/// file (1 for the first record after the header; 0 stands for the header
/// itself) and its type.
struct RecordLocation {
  std::uint64_t offset = 0;
  std::uint64_t number = 0;
  std::uint8_t type = 0;
  std::optional<LengthFault> length;
  bool operator==(const RecordLocation&) const = default;
};

/// A failure tied to a place in the INC file. what() is the message as it
/// always was; location() is attached by the dispatch loop.
class RecordError : public std::runtime_error {
 public:
  explicit RecordError(const std::string& message, std::optional<RecordLocation> where = std::nullopt)
      : std::runtime_error(message), location_(where) {}
  const std::optional<RecordLocation>& location() const { return location_; }
  /// Keeps a location attached earlier: the innermost one is the most precise.
  void Locate(const RecordLocation& where) {
    if (!location_) location_ = where;
  }

 private:
  std::optional<RecordLocation> location_;
};

class FormatError : public RecordError {
 public:
  FormatError() : RecordError(kMessage104) {}
  explicit FormatError(const RecordLocation& where) : RecordError(kMessage104, where) {}
};

class InvalidRecordError : public RecordError {
 public:
  InvalidRecordError() : RecordError(kInvalidRecord) {}
};

[[noreturn]] inline void ThrowInvalidRecord() { throw InvalidRecordError(); }

}  // namespace quorlan::inc
