/*
 * Carries one run's APT output from AptStreamOut through FileTarget into a ReplacedFile, and
 * settles at the end whether the replacement takes effect. Commit must follow the last write;
 * destruction without it abandons the replacement.
 */
#include "apt/AptOutputFile.h"

#include <stdexcept>

#include "platform/SystemError.h"

namespace quorlan::apt {
namespace {

constexpr const char* kOpenFailure = "Unable to open apt stream";

std::unique_ptr<platform::ReplacedFile> Open(const std::string& path) {
  try {
    return std::make_unique<platform::ReplacedFile>(path);
  } catch (const platform::SystemError&) {
    throw std::runtime_error(kOpenFailure);
  }
}

}  // namespace

void AptOutputFile::FileTarget::Write(const char* data, std::size_t size) {
  try {
    file_.Write(data, size);
  } catch (const platform::SystemError& e) {
    throw OutputError(UnableToWrite(path_, e.what()));
  }
}

AptOutputFile::AptOutputFile(const std::string& path, int columnWidth) : path_(path), file_(Open(path)) {
  // The target holds references to the file and path_, so both must exist first and outlive it.
  output_.emplace(*file_, path_);
  stream_ = std::make_unique<AptStreamOut>(*output_, columnWidth);
}

AptOutputFile::~AptOutputFile() {
  if (committed_) return;
  stream_.reset();  // writes what it can; there is nowhere to report a failure now
  file_.reset();    // the temporary file goes, an earlier file stays
}

void AptOutputFile::Commit() {
  // Flushed first, or text still held by the stream would miss the committed file.
  stream_->Flush();
  try {
    file_->Commit();
  } catch (const platform::SystemError& e) {
    throw OutputError(UnableToWrite(path_, e.what()));
  }
  committed_ = true;
}

}  // namespace quorlan::apt
