#pragma once
// The fuzz input written to a file of this process's own, so that a target
// can read it through the file path as the programs do; removed at exit.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>

namespace quorlan::fuzz {

class TemporaryInput {
 public:
  TemporaryInput()
      : path_(std::filesystem::temp_directory_path() /
              ("quorlan-fuzz-" + std::to_string(std::random_device{}()) + ".inc")) {}
  ~TemporaryInput() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  TemporaryInput(const TemporaryInput&) = delete;
  TemporaryInput& operator=(const TemporaryInput&) = delete;

  /// Writes `bytes` as the whole file; false when it cannot be written.
  bool Write(std::span<const std::uint8_t> bytes) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quorlan::fuzz
