#include "apt/SpillText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace quorlan {
namespace {

constexpr std::size_t kPieceBytes = 256 * 1024;

[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(std::string("Unable to hold back text in a temporary file: ") + what + ": " +
                           std::strerror(errno));
}

int OpenUnnamedFile() {
  const char* folder = std::getenv("TMPDIR");
  if (folder == nullptr || *folder == '\0') folder = "/tmp";
  const int file = ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (file >= 0) return file;
  // A file system without unnamed files: a named one, gone at once.
  std::string pattern = std::string(folder) + "/quorlan-held-XXXXXX";
  const int named = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (named >= 0) ::unlink(pattern.c_str());
  return named;
}

}  // namespace

SpillText::~SpillText() {
  if (file_ >= 0) ::close(file_);
}

void SpillText::Append(std::string_view text) {
  memory_.append(text);
  if (memory_.size() > memoryBytes_) SpillMemory();
}

void SpillText::SpillMemory() {
  if (file_ < 0) {
    file_ = OpenUnnamedFile();
    if (file_ < 0) Fail("open");
  }
  std::string_view rest = memory_;
  while (!rest.empty()) {
    const ssize_t written = ::pwrite(file_, rest.data(), rest.size(), static_cast<off_t>(spilled_));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail("write");
    spilled_ += static_cast<std::uint64_t>(written);
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  memory_.clear();
}

void SpillText::Clear() {
  memory_.clear();
  if (memory_.capacity() > memoryBytes_) memory_.shrink_to_fit();
  spilled_ = 0;
  if (file_ >= 0 && ::ftruncate(file_, 0) != 0) Fail("truncate");
}

void SpillText::ForEachPiece(const std::function<void(std::string_view)>& piece) const {
  if (spilled_ > 0) {
    std::string buffer(kPieceBytes, '\0');
    for (std::uint64_t at = 0; at < spilled_;) {
      const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(kPieceBytes, spilled_ - at));
      const ssize_t got = ::pread(file_, buffer.data(), wanted, static_cast<off_t>(at));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) Fail("read");
      piece(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
      at += static_cast<std::uint64_t>(got);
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

}  // namespace quorlan
