#pragma once
// An output file that is replaced as a whole: a regular (or new) file is
// written as a temporary file beside it and moved over the old name on
// Commit, so the name always holds either the earlier file or a complete new
// one. A device, a pipe or a file in a folder that cannot take a temporary
// file is written in place. Registered temporary files are removed by the
// interrupt clean-up (platform/Interrupt.h).

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorlan::platform {

class ReplacedFile {
 public:
  /// `path` is UTF-8. @throw SystemError when nothing can be written there.
  explicit ReplacedFile(const std::string& path);
  /// Without Commit the temporary file goes and an earlier file stays.
  ~ReplacedFile();
  ReplacedFile(const ReplacedFile&) = delete;
  ReplacedFile& operator=(const ReplacedFile&) = delete;

  /// Writes all bytes. @throw SystemError with the system's reason.
  void Write(const char* data, std::size_t size);
  /// Closes the file and puts it in place under its name.
  /// @throw SystemError with the system's reason.
  void Commit();

  /// The temporary file's path (UTF-8), empty when writing in place.
  const std::string& temporary() const { return temporary_; }

 private:
  void Discard() noexcept;

  std::string target_;     // the file the path names (a symbolic link followed)
  std::string temporary_;  // empty when writing in place
  std::intptr_t handle_;
  int registration_ = -1;  // the interrupt clean-up's slot, or -1
  bool committed_ = false;
};

}  // namespace quorlan::platform
