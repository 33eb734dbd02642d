#pragma once
// What the output safety tests of both systems share: an earlier APT file
// that must stay whole, runs long enough to be caught in the middle, and the
// temporary files of output under way.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/ProgramRun.h"

namespace quorlan {

namespace outputsafety {

inline constexpr const char* kEarlier = "an earlier APT file that must stay whole\r\n";

// Enough moves that a run lasts long enough to be caught in the middle.
inline constexpr std::size_t kLongRunMoves = 3'000'000;

/// The temporary files of unfinished output in `folder` (".<name>.quorlan-XXXXXX").
inline std::vector<std::filesystem::path> TemporaryFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().native().find(std::filesystem::path(".quorlan-").native()) !=
        std::filesystem::path::string_type::npos)
      found.push_back(entry.path());
  return found;
}

/// Waits until the running program has written part of its output.
inline bool WaitForOutputUnderWay(programrun::Background& run, const std::filesystem::path& folder) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline && run.Running()) {
    for (const std::filesystem::path& temporary : TemporaryFilesIn(folder)) {
      std::error_code ec;
      if (std::filesystem::file_size(temporary, ec) > 0 && !ec) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

inline bool EndsWithFini(const std::string& apt) { return apt.ends_with("FINI\r\n"); }

}  // namespace outputsafety

}  // namespace quorlan
