#pragma once
// The APT file of one conversion run and the output stream that writes it.
// Destroying it flushes the stream and closes the file, on every path, so a
// failed run keeps everything written before the failure.

#include <fstream>
#include <memory>
#include <string>

#include "apt/AptStreamOut.h"

namespace quorlan {

class AptOutputFile {
 public:
  /// Creates the file or empties an existing one.
  /// @throw std::runtime_error "Unable to open apt stream"
  AptOutputFile(const std::string& path, int columnWidth);
  ~AptOutputFile();
  AptOutputFile(const AptOutputFile&) = delete;
  AptOutputFile& operator=(const AptOutputFile&) = delete;

  AptStreamOut& stream() { return *stream_; }

 private:
  std::unique_ptr<char[]> fileBuffer_;
  std::ofstream file_;
  std::unique_ptr<AptStreamOut> stream_;
};

}  // namespace quorlan
