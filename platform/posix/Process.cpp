#include "platform/Process.h"

namespace platform {

// Linux has no text mode, and argv is the bytes the user typed.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void UseBinaryStandardStreams() {}

}  // namespace platform
