/*
 * Answers false for every argument, without trying to connect to anything.
 */
#include "platform/LocalSocket.h"

namespace platform {

bool LocalSocketAccepts(const std::string&) { return false; }

}  // namespace platform
