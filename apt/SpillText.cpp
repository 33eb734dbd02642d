#include "apt/SpillText.h"

#include <stdexcept>

#include "platform/SystemError.h"

namespace quorlan::apt {
namespace {

constexpr std::size_t kPieceBytes = 256 * 1024;

[[noreturn]] void Fail(const char* what, const platform::SystemError& e) {
  throw std::runtime_error(std::string("Unable to hold back text in a temporary file: ") + what + ": " + e.what());
}

}  // namespace

SpillText::~SpillText() = default;

void SpillText::Append(std::string_view text) {
  memory_.append(text);
  if (memory_.size() > memoryBytes_) SpillMemory();
}

void SpillText::SpillMemory() {
  if (!file_) {
    try {
      file_ = std::make_unique<platform::ScratchFile>();
    } catch (const platform::SystemError& e) {
      Fail("open", e);
    }
  }
  try {
    file_->WriteAt(spilled_, memory_.data(), memory_.size());
  } catch (const platform::SystemError& e) {
    Fail("write", e);
  }
  // Only after a successful write: a failed one leaves the text in memory and the offset
  // unchanged, so nothing is lost or counted twice.
  spilled_ += memory_.size();
  memory_.clear();
}

void SpillText::Clear() {
  memory_.clear();
  if (memory_.capacity() > memoryBytes_) memory_.shrink_to_fit();
  // Reset before truncating, so the text is empty even if that throws; the next spill starts again
  // at offset 0.
  spilled_ = 0;
  if (!file_) return;
  try {
    file_->Truncate();
  } catch (const platform::SystemError& e) {
    Fail("truncate", e);
  }
}

void SpillText::ForEachPiece(const std::function<void(std::string_view)>& piece) const {
  if (spilled_ > 0) {
    std::string buffer(kPieceBytes, '\0');
    for (std::uint64_t at = 0; at < spilled_;) {
      const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(kPieceBytes, spilled_ - at));
      std::size_t got = 0;
      try {
        got = file_->ReadAt(at, buffer.data(), wanted);
      } catch (const platform::SystemError& e) {
        Fail("read", e);
      }
      // A short read is fine, as `at` advances by `got`; zero would loop forever.
      if (got == 0) Fail("read", platform::SystemError("the file ends early"));
      piece(std::string_view(buffer.data(), got));
      at += got;
    }
  }
  for (std::size_t at = 0; at < memory_.size(); at += kPieceBytes)
    piece(std::string_view(memory_).substr(at, kPieceBytes));
}

std::string SpillText::ToString() const {
  std::string text;
  ForEachPiece([&](std::string_view piece) { text.append(piece); });
  return text;
}

// With ';' and the pieces "ab;c" and "d;e", "ab" is handed on directly, "c" is carried and
// completed to "cd", and "e" follows after the last piece.
void SpillText::ForEachPart(char terminator, const std::function<void(std::string_view)>& part) const {
  std::string carried;  // a part that runs across pieces
  ForEachPiece([&](std::string_view text) {
    for (std::size_t end = text.find(terminator); end != std::string_view::npos; end = text.find(terminator)) {
      if (carried.empty()) {
        part(text.substr(0, end));
      } else {
        carried.append(text.substr(0, end));
        part(carried);
        carried.clear();
      }
      text.remove_prefix(end + 1);
    }
    carried.append(text);
  });
  if (!carried.empty()) part(carried);
}

}  // namespace quorlan::apt
