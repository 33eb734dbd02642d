#include "platform/Terminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace quorlan::platform {

bool StandardInputIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }
bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }
bool StandardInputIsMissing() { return ::fcntl(STDIN_FILENO, F_GETFD) == -1; }

}  // namespace quorlan::platform
