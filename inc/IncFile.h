#pragma once
// The INC file, opened read-only for the run and read in pieces with
// ordinary reads. Its length is taken when it is opened: bytes another
// program appends later are not read, and a file that shrinks reads as
// ending early.

#include <string>

#include "inc/ByteSource.h"
#include "platform/InputFile.h"

namespace quorlan::inc {

class IncFile final : public ByteSource {
 public:
  /// @throw std::runtime_error naming the file and the system's reason.
  explicit IncFile(const std::string& path);
  ~IncFile() override;
  IncFile(const IncFile&) = delete;
  IncFile& operator=(const IncFile&) = delete;

  std::uint64_t Size() const override { return file_.Size(); }
  std::size_t ReadAt(std::uint64_t offset, MutableBytes into) const override;

 private:
  std::string path_;
  platform::InputFile file_;
};

}  // namespace quorlan::inc
