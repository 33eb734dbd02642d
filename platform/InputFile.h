#pragma once
// A file opened read-only for random access, read at offsets without a file
// position, so one open file can serve several readers. Only a regular file
// is accepted: a pipe or a device would block or never end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace quorlan::platform {

class InputFile {
 public:
  /// `path` is UTF-8. @throw SystemError with the system's reason, or "Is a
  /// directory" / "Not a regular file".
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  /// The length when the file was opened.
  std::uint64_t Size() const { return size_; }
  /// Copies the bytes from `offset` into `into`, fewer where the file ends
  /// (also when it has shrunk since it was opened); answers the count.
  /// @throw SystemError when the system fails to read.
  std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) const;

 private:
  std::intptr_t handle_;  // a descriptor, or a HANDLE on Windows
  std::uint64_t size_ = 0;
};

}  // namespace quorlan::platform
