#pragma once
// The INC file opened read-only and mapped into memory for the run.

#include <boost/iostreams/device/mapped_file.hpp>
#include <string>

#include "inc/ByteFields.h"

namespace inc {

class IncFile {
 public:
  /// @throw std::runtime_error naming the file and the system's reason.
  explicit IncFile(const std::string& path);
  IncFile(const IncFile&) = delete;
  IncFile& operator=(const IncFile&) = delete;

  Bytes bytes() const { return bytes_; }

 private:
  boost::iostreams::mapped_file_source mapping_;
  Bytes bytes_;
};

}  // namespace inc
