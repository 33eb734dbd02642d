#include "platform/posix/PosixError.h"

#include <cstring>

namespace quorlan::platform::detail {

std::string ErrorText(int error) { return std::strerror(error); }

void ThrowError(int error) { throw SystemError(ErrorText(error)); }

}  // namespace quorlan::platform::detail
