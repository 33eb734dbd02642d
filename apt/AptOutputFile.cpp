#include "apt/AptOutputFile.h"

#include <stdexcept>

namespace quorlan {
namespace {
constexpr std::size_t kFileBufferBytes = 1 << 20;
}

AptOutputFile::AptOutputFile(const std::string& path, int columnWidth) : fileBuffer_(new char[kFileBufferBytes]) {
  file_.rdbuf()->pubsetbuf(fileBuffer_.get(), kFileBufferBytes);
  file_.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
  if (!file_) throw std::runtime_error("Unable to open apt stream");
  stream_ = std::make_unique<AptStreamOut>(file_, columnWidth);
}

AptOutputFile::~AptOutputFile() {
  stream_.reset();
  file_.close();
}

}  // namespace quorlan
