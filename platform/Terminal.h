#pragma once
// Whether a standard stream is an interactive terminal (a console window on
// Windows), rather than a file or a pipe.

namespace platform {

bool StandardInputIsTerminal();
bool StandardErrorIsTerminal();

}  // namespace platform
