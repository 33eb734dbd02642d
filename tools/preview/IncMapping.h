#pragma once
// The INC file mapped read-only for a conversion that reads it front to back.
// Pages the conversion has passed are handed back to the system as it goes,
// and so are pages far ahead that a lookahead scan read, so the preview of a
// file of gigabytes holds a few megabytes of it instead of every page it has
// read. (A scan that reads to the end of the file still maps all of it for a
// moment: the handing back comes after it.) Pages handed back are read again
// from the file when the conversion needs them, so nothing changes for the
// conversion itself.

#include <cstddef>
#include <cstdint>
#include <string>

#include "inc/ByteFields.h"

namespace preview {

class IncMapping {
 public:
  /// Pages this far behind the conversion's position stay mapped.
  static constexpr std::uint64_t kKeepBehind = 8u << 20;
  /// Pages this far ahead of the position stay mapped.
  static constexpr std::uint64_t kKeepAhead = 16u << 20;
  /// Pages are handed back every time the position moves on by this much.
  static constexpr std::uint64_t kReleaseStep = 16u << 20;

  /// @throw std::runtime_error naming the file and the system's reason.
  explicit IncMapping(const std::string& path);
  ~IncMapping();
  IncMapping(const IncMapping&) = delete;
  IncMapping& operator=(const IncMapping&) = delete;

  inc::Bytes bytes() const { return {static_cast<const std::uint8_t*>(base_), size_}; }

  /// The conversion has read up to `position`.
  void PassedTo(std::uint64_t position);

  /// Bytes from the start that have been handed back so far.
  std::uint64_t released() const { return released_; }

 private:
  void* base_ = nullptr;
  std::size_t size_ = 0;
  std::uint64_t released_ = 0;
  std::uint64_t nextRelease_ = kKeepBehind + kReleaseStep;
};

}  // namespace preview
