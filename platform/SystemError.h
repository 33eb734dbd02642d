#pragma once
// A call to the operating system failed. The text is the system's own reason
// ("No space left on device"); the caller puts it into a message that names
// the file and what was being done.

#include <stdexcept>

namespace quorlan::platform {

class SystemError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quorlan::platform
