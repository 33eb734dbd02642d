#pragma once
// The text a failed conversion shows: the error's own message, unchanged as
// the first line, and for a failure tied to the INC file a second line that
// says where.

#include <exception>
#include <string>

#include "inc/IncErrors.h"

namespace quorlan::driver {

/// "Ort: Byte 96, Eintrag 1, Typ 1 (FeedPoint), Länge 14 statt 12 Bytes".
std::string LocationLine(const inc::RecordLocation& where);

/// What a conversion that ran out of memory shows.
inline constexpr const char* kOutOfMemory = "Not enough memory for the conversion";

/// e.what(), and the location line after a line feed when `e` carries one;
/// kOutOfMemory for std::bad_alloc.
std::string FailureMessage(const std::exception& e);

}  // namespace quorlan::driver
