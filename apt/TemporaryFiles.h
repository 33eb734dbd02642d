#pragma once
// The temporary files of the runs in progress, so that a run killed by a
// signal can take its unfinished output away and leave an earlier APT file
// untouched. Removing them is safe inside a signal handler.

#include <cstddef>
#include <string>

namespace quorlan {

/// A registered temporary file; unregisters itself when it goes.
class TemporaryRegistration {
 public:
  explicit TemporaryRegistration(const std::string& path);
  ~TemporaryRegistration();
  TemporaryRegistration(const TemporaryRegistration&) = delete;
  TemporaryRegistration& operator=(const TemporaryRegistration&) = delete;

 private:
  int slot_ = -1;
};

/// Removes every registered temporary file and answers how many there were.
/// Uses only what a signal handler may use.
std::size_t RemoveTemporaryFiles();

}  // namespace quorlan
