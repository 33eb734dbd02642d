#pragma once
// The two ways the reading side fails.
//
// FormatError: a framing fault the dispatch loop finds itself; the loop shows
// message 104 and ends the run with -1.
// std::runtime_error("Invalid INC record encountered"): a fixed-size record
// with another length; it passes to the conversion run like any writer error.

#include <stdexcept>
#include <string>

namespace inc {

/// Message 104, shown for every format error that the dispatch loop detects.
inline constexpr const char* kMessage104 = "Ungültiges Format beim Lesen der INC Einträge vorgefunden!";
inline constexpr const char* kInvalidRecord = "Invalid INC record encountered";

class FormatError : public std::runtime_error {
 public:
  FormatError() : std::runtime_error(kMessage104) {}
};

[[noreturn]] inline void ThrowInvalidRecord() { throw std::runtime_error(kInvalidRecord); }

}  // namespace inc
