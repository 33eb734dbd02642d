/*
 * Opens a toolpath file, tells its kind by the first four bytes and streams its statements to a
 * sink. The constructor settles the kind once; each Read then builds a fresh joiner and fills it
 * either from raw file chunks or from a conversion that writes into a LineStreamBuf. Failures to
 * open or read APT text are thrown, while a conversion that returns nonzero is reported in the
 * result.
 */
#include "tools/preview/read/ToolpathSource.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "driver/RunConversion.h"
#include "platform/Paths.h"
#include "platform/StdioFile.h"
#include "tools/preview/read/LineStreamBuf.h"

namespace quorlan::preview {
namespace {

constexpr unsigned char kIncHeader[4] = {0xE7, 0xE6, 0x2E, 0x01};  // int16 -6425, int16 302, little-endian
constexpr std::size_t kChunk = 1 << 20;
// So many first bytes of an APT file are looked at to tell text from other data.
constexpr std::size_t kTextProbe = 1 << 16;

using File = platform::StdioFile;

File Open(const std::string& path) {
  std::error_code ec;
  // On some platforms a directory opens without error and fails only when read, hence the separate
  // test. With ec given, a missing path does not throw here but goes on to the open below, whose
  // error is reported.
  if (std::filesystem::is_directory(platform::PathFromUtf8(path), ec))
    throw std::runtime_error("Cannot read \"" + path + "\": Is a directory");
  File file = platform::OpenStdioFile(path, "rb");
  if (!file) throw std::runtime_error("Cannot read \"" + path + "\": " + std::strerror(errno));
  return file;
}

/// The conversion's messages, and its line origins passed on.
class SourceObserver : public context::CollectingObserver {
 public:
  explicit SourceObserver(ILineOriginSink* origins) : origins_(origins) {}
  void LinesWritten(const context::RecordOrigin& origin, std::uint64_t firstLine, std::uint64_t count) override {
    if (origins_ != nullptr) origins_->LinesWritten(origin, firstLine, count);
  }

 private:
  ILineOriginSink* origins_;
};

}  // namespace

void ToolpathSource::RequireText(std::string_view head) const {
  // Texts of any 8-bit code page have tabs, line and form feeds and perhaps
  // a DOS end-of-file mark, but no NUL, and few other control characters.
  head = head.substr(0, kTextProbe);
  if (const std::size_t nul = head.find('\0'); nul != std::string_view::npos)
    throw std::runtime_error("\"" + path_ + "\" is neither APT text nor an INC file: byte " + std::to_string(nul) +
                             " is 0");
  std::size_t control = 0;
  for (const char c : head) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' && byte != '\v' && byte != 0x1A) ||
        byte == 0x7F)
      ++control;
  }
  // More than one byte in ten fails: with 200 bytes, 20 control characters pass and 21 do not.
  if (control * 10 > head.size())
    throw std::runtime_error("\"" + path_ + "\" is neither APT text nor an INC file: " + std::to_string(control) +
                             " of its first " + std::to_string(head.size()) + " bytes are control characters");
}

InputKind DetectInput(const std::string& path, bool* empty) {
  const File file = Open(path);
  unsigned char head[4] = {};
  const std::size_t got = std::fread(head, 1, sizeof head, file.get());
  if (empty != nullptr) *empty = got == 0;
  // A file shorter than four bytes, even an empty one, counts as APT.
  return got == sizeof head && std::memcmp(head, kIncHeader, sizeof head) == 0 ? InputKind::Inc : InputKind::Apt;
}

// DetectInput sets empty_ while kind_ is being initialized, so empty_ must stay declared before
// kind_; otherwise its default of false would overwrite the answer.
ToolpathSource::ToolpathSource(std::string path, context::ConversionSettings settings)
    : path_(std::move(path)), settings_(std::move(settings)), kind_(DetectInput(path_, &empty_)) {
  settings_.inputPath = path_;
}

PassResult ToolpathSource::Read(IStatementSink& sink, ILineOriginSink* origins) const {
  AptLineJoiner joiner(sink);
  PassResult result = kind_ == InputKind::Inc ? ReadInc(joiner, origins) : ReadApt(joiner, sink);
  // A last line without a line end is completed only here, so the count of cut statements must be
  // read afterwards.
  joiner.Finish();
  result.truncatedStatements = joiner.truncatedStatements();
  return result;
}

PassResult ToolpathSource::ReadApt(AptLineJoiner& joiner, const IStatementSink& sink) const {
  const File file = Open(path_);
  std::vector<char> buffer(kChunk);
  bool first = true;
  while (!sink.Done()) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (got == 0) break;
    // Checked before the first Feed, so the sink gets nothing from a file whose start is not text.
    if (first) RequireText(std::string_view(buffer.data(), got));
    first = false;
    joiner.Feed(buffer.data(), got);
  }
  // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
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
  result.converted = driver::ConvertFileToStream(settings_, apt, observer) == 0;
  result.messages = std::move(observer.messages);
  return result;
}

}  // namespace quorlan::preview
