/*
 * Tests for a listening server by connecting to its socket and closing the connection at once,
 * without sending anything. Every failure along the way counts as no server.
 */
#include "platform_ui/LocalSocket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace quorlan::platform {

bool LocalSocketAccepts(const std::string& path) {
  sockaddr_un address{};
  // The path must fit together with its terminating zero, which the memcpy below copies too.
  if (path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketFd < 0) return false;
  const bool accepted = connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socketFd);
  return accepted;
}

}  // namespace quorlan::platform
