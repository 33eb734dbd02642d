/*
 * Opens the INC file and reads it by offset, turning the platform's SystemError into a
 * std::runtime_error that names the path.
 */
#include "inc/IncFile.h"

#include <stdexcept>

#include "platform/SystemError.h"

namespace quorlan::inc {
namespace {

// A function, so that the constructor's initializer list can use a result whose failure is already
// caught and reworded.
platform::InputFile Open(const std::string& path) {
  try {
    return platform::InputFile(path);
  } catch (const platform::SystemError& e) {
    throw std::runtime_error("Unable to open INC file \"" + path + "\": " + e.what());
  }
}

}  // namespace

IncFile::IncFile(const std::string& path) : path_(path), file_(Open(path)) {}

IncFile::~IncFile() = default;

std::size_t IncFile::ReadAt(std::uint64_t offset, MutableBytes into) const {
  try {
    return file_.ReadAt(offset, into);
  } catch (const platform::SystemError& e) {
    throw std::runtime_error("Unable to read INC file \"" + path_ + "\": " + e.what());
  }
}

}  // namespace quorlan::inc
