#include "tools/preview/page/ProgramText.h"

#include <algorithm>

namespace preview {

std::string ProgramText::PartId(std::size_t index) {
  return index == 0 ? std::string("q-text") : "q-text-" + std::to_string(index);
}

ProgramText::ProgramText(std::ostream& out, bool compressed, TextLimits limits)
    : out_(out), compressed_(compressed), limits_(limits), base64_(out) {
  limits_.partBytes = std::max<std::uint64_t>(3, limits_.partBytes / 3 * 3);
  OpenPart();
  if (compressed_) {
    gzip_ = std::make_unique<GzipStream>([this](const unsigned char* data, std::size_t size) { Put(data, size); },
                                         limits_.level);
    restarts_.push_back({1, GzipStream::kHeaderBytes});
  }
}

ProgramText::~ProgramText() = default;

void ProgramText::OpenPart() {
  out_ << "<script type=\"text/plain\" id=\"" << PartId(parts_) << "\">";
  partOpen_ = true;
  ++parts_;
  inPart_ = 0;
}

void ProgramText::ClosePart() {
  base64_.Finish();
  out_ << "</script>\n";
  partOpen_ = false;
}

void ProgramText::Put(const unsigned char* data, std::size_t size) {
  streamBytes_ += size;
  while (size > 0) {
    if (!partOpen_) OpenPart();
    // Each part holds a multiple of three bytes, so its base64 has no padding
    // and decodes on its own.
    const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(size, limits_.partBytes - inPart_));
    base64_.Write(data, piece);
    inPart_ += piece;
    data += piece;
    size -= piece;
    if (inPart_ == limits_.partBytes) ClosePart();
  }
}

void ProgramText::Drain() {
  if (buffer_.empty()) return;
  if (compressed_)
    gzip_->Write(buffer_);
  else
    Put(reinterpret_cast<const unsigned char*>(buffer_.data()), buffer_.size());
  buffer_.clear();
}

void ProgramText::Line(std::string_view text, std::uint64_t line) {
  if (cutFrom_ != 0 || finished_) return;
  const std::uint64_t bytes = text.size() + 1;
  // Deflate makes data at most a little larger (stored blocks), so the text
  // taken in since the last restart bounds what the stream can still add.
  const std::uint64_t pending = (compressed_ ? sinceRestart_ : buffer_.size()) + bytes;
  if (streamBytes_ + pending + (pending >> 8) + 64 > limits_.streamBytes) {
    cutFrom_ = line;
    return;
  }
  if (compressed_ && sinceRestart_ >= limits_.blockBytes) {
    Drain();
    restarts_.push_back({line, gzip_->Restart()});
    sinceRestart_ = 0;
  }
  buffer_.append(text).push_back('\n');
  if (buffer_.size() >= kBufferBytes) Drain();
  sinceRestart_ += bytes;
  textBytes_ += bytes;
  ++lines_;
}

void ProgramText::Finish() {
  if (finished_) return;
  finished_ = true;
  Drain();
  if (gzip_) gzip_->Finish();
  if (partOpen_) ClosePart();
}

}  // namespace preview
