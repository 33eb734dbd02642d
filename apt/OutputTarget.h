#pragma once
// Where the APT bytes finally go: a file, written with checked system writes,
// or any output stream (memory, a parser, a pipe). A target that cannot take
// the bytes says why in a message the user reads.

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>

namespace quorlan {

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

/// An open file descriptor, written with write(2) until every byte is taken.
/// Not owned: the caller closes it.
class DescriptorTarget final : public OutputTarget {
 public:
  /// `path` names the file in messages.
  DescriptorTarget(int descriptor, std::string path) : descriptor_(descriptor), path_(std::move(path)) {}
  void Write(const char* data, std::size_t size) override;
  void Flush() override {}

 private:
  int descriptor_;
  std::string path_;
};

/// "Unable to write APT file "<path>": <reason>".
std::string WriteFailure(const std::string& path, const std::string& reason);

}  // namespace quorlan
