#pragma once
// Where the APT bytes finally go: a file (apt/AptOutputFile.h), or any
// output stream (memory, a parser, a pipe). A target that cannot take
// the bytes says why in a message the user reads.

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>

namespace quorlan::apt {

/// The output could not be written; the text names it and the system's reason.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OutputTarget {
 public:
  virtual ~OutputTarget() = default;
  /// Writes all `size` bytes. @throw OutputError when they cannot be written.
  virtual void Write(const char* data, std::size_t size) = 0;
  /// Hands on what the target may still hold. @throw OutputError
  virtual void Flush() = 0;
};

/// An output stream; its state is checked after every write.
class StreamTarget final : public OutputTarget {
 public:
  explicit StreamTarget(std::ostream& stream) : stream_(stream) {}
  void Write(const char* data, std::size_t size) override;
  void Flush() override;

 private:
  std::ostream& stream_;
};

/// "Unable to write APT file "<path>": <reason>".
std::string UnableToWrite(const std::string& path, const std::string& reason);

}  // namespace quorlan::apt
