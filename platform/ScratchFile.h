#pragma once
// A temporary file without a lasting name, for data that does not fit in
// memory: the system removes it when it is closed, also when the process is
// killed. Written and read at offsets.

#include <cstddef>
#include <cstdint>

namespace quorlan::platform {

class ScratchFile {
 public:
  /// In the system's temporary folder. @throw SystemError with the reason.
  ScratchFile();
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  /// Writes all bytes at `offset`. @throw SystemError
  void WriteAt(std::uint64_t offset, const char* data, std::size_t size);
  /// Reads up to `size` bytes at `offset`; answers the count (0 at the end). @throw SystemError
  std::size_t ReadAt(std::uint64_t offset, char* data, std::size_t size) const;
  /// Cuts the file to nothing. @throw SystemError
  void Truncate();

 private:
  std::intptr_t handle_;
};

}  // namespace quorlan::platform
