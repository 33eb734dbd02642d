/*
 * Opens the input, tells an INC file from APT text by its first four bytes, and delivers either
 * kind to a statement sink through the same line joiner. APT bytes are fed in as read, while an
 * INC file is run through the converter, whose output stream leads into the joiner. Each Read
 * starts again from the beginning of the input, which lets a caller make several passes with one
 * source.
 */
#include "tools/preview/ToolpathSource.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "driver/RunConversion.h"
#include "platform/Paths.h"
#include "platform/StdioFile.h"
#include "tools/preview/LineStreamBuf.h"

// The converter core's names, until this folder moves into quorlan:: too.
using quorlan::context::CollectingObserver;
using quorlan::context::ConversionSettings;
using quorlan::context::RecordOrigin;
using quorlan::driver::ConvertFileToStream;

namespace preview {
namespace {

constexpr unsigned char kIncHeader[4] = {0xE7, 0xE6, 0x2E, 0x01};  // int16 -6425, int16 302, little-endian
constexpr std::size_t kChunk = 1 << 20;

// unique_ptr does not call its deleter for a null pointer, so a failed open never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const std::string& path) {
  std::error_code ec;
  // On some systems a directory can be opened for reading and fails only at the first read, so it
  // is refused here. With `ec` a missing path gives false instead of throwing, and the open below
  // reports it.
  if (std::filesystem::is_directory(platform::PathFromUtf8(path), ec))
    throw std::runtime_error("Cannot read \"" + path + "\": Is a directory");
  File file(platform::OpenStdioFile(path, "rb"));
  if (!file) throw std::runtime_error("Cannot read \"" + path + "\": " + std::strerror(errno));
  return file;
}

/// The conversion's messages, and its line origins passed on.
class SourceObserver : public CollectingObserver {
 public:
  explicit SourceObserver(ILineOriginSink* origins) : origins_(origins) {}
  void LinesWritten(const RecordOrigin& origin, std::uint64_t firstLine, std::uint64_t count) override {
    // The sink is optional; without one the origins are dropped.
    if (origins_ != nullptr) origins_->LinesWritten(origin, firstLine, count);
  }

 private:
  ILineOriginSink* origins_;
};

}  // namespace

InputKind DetectInput(const std::string& path) {
  const File file = Open(path);
  unsigned char head[4] = {};
  const std::size_t got = std::fread(head, 1, sizeof head, file.get());
  // A file shorter than four bytes, even an empty one, counts as APT.
  return got == sizeof head && std::memcmp(head, kIncHeader, sizeof head) == 0 ? InputKind::kInc : InputKind::kApt;
}

// DetectInput reads path_, so path_ must be declared before kind_ in the class. An unreadable
// input already throws here.
ToolpathSource::ToolpathSource(std::string path, ConversionSettings settings)
    : path_(std::move(path)), settings_(std::move(settings)), kind_(DetectInput(path_)) {
  settings_.inputPath = path_;
}

PassResult ToolpathSource::Read(IStatementSink& sink, ILineOriginSink* origins) const {
  AptLineJoiner joiner(sink);
  PassResult result = kind_ == InputKind::kInc ? ReadInc(joiner, origins) : ReadApt(joiner, sink);
  joiner.Finish();
  // Asked after Finish, so that a statement still open at the end of the input is counted too.
  result.truncatedStatements = joiner.truncatedStatements();
  return result;
}

PassResult ToolpathSource::ReadApt(AptLineJoiner& joiner, const IStatementSink& sink) const {
  const File file = Open(path_);
  std::vector<char> buffer(kChunk);
  // A sink that has seen enough ends the read early, at the next chunk boundary.
  while (!sink.Done()) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (got == 0) break;
    joiner.Feed(buffer.data(), got);
  }
  // fread returns 0 both at the end and on an error; this tells them apart.
  if (std::ferror(file.get())) throw std::runtime_error("Cannot read \"" + path_ + "\" to its end");
  return {};
}

PassResult ToolpathSource::ReadInc(AptLineJoiner& joiner, ILineOriginSink* origins) const {
  // The converter reads the file in pieces, so memory stays flat however
  // large the file.
  LineStreamBuf buffer(joiner);
  std::ostream apt(&buffer);
  SourceObserver observer(origins);
  PassResult result;
  // A failed conversion is returned as a result with its messages, not thrown, so the caller can
  // still use the statements that arrived.
  result.converted = ConvertFileToStream(settings_, apt, observer) == 0;
  result.messages = std::move(observer.messages);
  return result;
}

}  // namespace preview
