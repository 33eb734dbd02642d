#pragma once
// Whether a server listens on a local (Unix-domain) socket, as a Wayland
// compositor does: the display check asks before Qt would abort on a display
// that does not answer.

#include <string>

namespace quorlan::platform {

/// True when a connection to the socket at `path` is accepted (Linux only:
/// Windows has no display server on such a socket).
bool LocalSocketAccepts(const std::string& path);

}  // namespace quorlan::platform
