#pragma once
// Whether a standard stream is an interactive terminal (a console window on
// Windows), rather than a file or a pipe.

namespace quorlan::platform {

bool StandardInputIsTerminal();
bool StandardErrorIsTerminal();

/// No standard input at all: neither a terminal nor anything redirected (a
/// Windows program started without a console; a closed descriptor 0).
bool StandardInputIsMissing();

}  // namespace quorlan::platform
