#pragma once
// Text held back for later, of any length, in bounded memory: the first few
// MiB stay in memory, the rest goes to an unnamed temporary file that the
// system removes when it is closed. Read back in order, in pieces.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ScratchFile.h"

namespace quorlan::apt {

class SpillText {
 public:
  /// Bytes kept in memory before the rest goes to the temporary file.
  static constexpr std::size_t kDefaultMemoryBytes = 4u << 20;

  explicit SpillText(std::size_t memoryBytes = kDefaultMemoryBytes) : memoryBytes_(memoryBytes) {}
  ~SpillText();
  SpillText(const SpillText&) = delete;
  SpillText& operator=(const SpillText&) = delete;

  /// @throw std::runtime_error when the temporary file cannot take it.
  void Append(std::string_view text);
  void Clear();
  bool empty() const { return size() == 0; }
  std::uint64_t size() const { return memory_.size() + spilled_; }

  /// Hands the whole text to `piece` in order, in pieces of at most a few
  /// hundred KiB. @throw std::runtime_error when the temporary file cannot be read.
  void ForEachPiece(const std::function<void(std::string_view)>& piece) const;
  /// The whole text in one string: only for texts known to be small.
  std::string ToString() const;
  /// Hands each part that `terminator` ends to `part`, without the
  /// terminator; text after the last terminator is handed on when there is any.
  void ForEachPart(char terminator, const std::function<void(std::string_view)>& part) const;

 private:
  void SpillMemory();

  std::size_t memoryBytes_;
  std::string memory_;                           // the text after what was spilled
  std::uint64_t spilled_ = 0;                    // bytes in the temporary file
  std::unique_ptr<platform::ScratchFile> file_;  // made at the first spill
};

}  // namespace quorlan::apt
