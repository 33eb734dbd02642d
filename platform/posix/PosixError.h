#pragma once
// errno as a SystemError.

#include <string>

#include "platform/SystemError.h"

namespace quorlan::platform::detail {

/// The text of the error number `error` (strerror's).
std::string ErrorText(int error);

/// @throw SystemError with the text of `error`.
[[noreturn]] void ThrowError(int error);

}  // namespace quorlan::platform::detail
