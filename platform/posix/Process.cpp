#include "platform/Process.h"

namespace quorlan::platform {

// Linux has no text mode, and argv is the bytes the user typed.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

// A terminal shows the UTF-8 bytes as they are.
struct StandardStreams::Consoles {};
StandardStreams::StandardStreams() = default;
StandardStreams::~StandardStreams() = default;

}  // namespace quorlan::platform
