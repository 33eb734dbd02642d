#include "tools/preview/page/ProgramText.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "tools/preview/page/GzipStream.h"
#include "tools/preview/page/HtmlText.h"

namespace quorlan::preview {

/// The stream's way into the page: gzip (or not), then base64 in parts.
struct ProgramText::Encoder {
  Encoder(std::ostream& out, bool compressed, const TextLimits& limits)
      : out(out), partBytes(limits.partBytes), base64(out) {
    OpenPart();
    if (compressed) {
      gzip = std::make_unique<GzipStream>([this](const unsigned char* data, std::size_t size) { Put(data, size); },
                                          limits.level);
      restarts.push_back({1, GzipStream::kHeaderBytes});
    }
  }

  void OpenPart() {
    out << "<script type=\"text/plain\" id=\"" << PartId(parts) << "\">";
    partOpen = true;
    ++parts;
    inPart = 0;
  }

  void ClosePart() {
    base64.Finish();
    out << "</script>\n";
    partOpen = false;
  }

  void Put(const unsigned char* data, std::size_t size) {
    stream += size;
    while (size > 0) {
      if (!partOpen) OpenPart();
      // Each part holds a multiple of three bytes, so its base64 has no
      // padding and decodes on its own.
      const auto piece = static_cast<std::size_t>(std::min<std::uint64_t>(size, partBytes - inPart));
      base64.Write(data, piece);
      inPart += piece;
      data += piece;
      size -= piece;
      if (inPart == partBytes) ClosePart();
    }
    streamSoFar.store(stream, std::memory_order_relaxed);
  }

  /// Then, when `restartLine` is not 0, a restart point from which the
  /// lines from that one on decode alone; `taken`: the text bytes taken in
  /// up to it.
  void Write(const std::string& bytes, std::uint64_t restartLine, std::uint64_t taken) {
    if (gzip)
      gzip->Write(bytes);
    else
      Put(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (restartLine != 0) {
      restarts.push_back({restartLine, gzip->Restart()});
      inputAtRestart.store(taken, std::memory_order_relaxed);
    }
  }

  void Finish() {
    if (gzip) gzip->Finish();
    if (partOpen) ClosePart();
  }

  std::ostream& out;
  std::uint64_t partBytes;
  Base64Writer base64;
  std::unique_ptr<GzipStream> gzip;
  bool partOpen = false;
  std::size_t parts = 0;
  std::uint64_t inPart = 0;
  std::uint64_t stream = 0;
  std::vector<TextRestart> restarts;
  // What the reading side may look at while the encoder runs.
  std::atomic<std::uint64_t> streamSoFar{0};
  std::atomic<std::uint64_t> inputAtRestart{0};  // the text bytes before the last restart point made
};

/// Hands blocks of lines to the encoder on a thread of its own, a few at a
/// time, in order.
struct ProgramText::Worker {
  struct Block {
    std::string bytes;
    std::uint64_t restartLine = 0;
    std::uint64_t taken = 0;
  };
  static constexpr std::size_t kQueued = 8;

  explicit Worker(Encoder& encoder) : thread([this, &encoder] { Run(encoder); }) {}
  ~Worker() { Stop(); }

  void Push(Block block) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return queue.size() < kQueued; });
    queue.push_back(std::move(block));
    changed.notify_all();
  }

  /// Waits until every block is written.
  void Stop() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
      changed.notify_all();
    }
    if (thread.joinable()) thread.join();
  }

  void Run(Encoder& encoder) {
    for (;;) {
      Block block;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !queue.empty() || stopping; });
        if (queue.empty()) return;
        block = std::move(queue.front());
        queue.pop_front();
        changed.notify_all();
      }
      encoder.Write(block.bytes, block.restartLine, block.taken);
    }
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Block> queue;
  bool stopping = false;
  std::thread thread;  // last: it starts at once
};

std::string ProgramText::PartId(std::size_t index) {
  return index == 0 ? std::string("q-text") : "q-text-" + std::to_string(index);
}

ProgramText::ProgramText(std::ostream& out, bool compressed, TextLimits limits)
    : compressed_(compressed), limits_(limits) {
  limits_.partBytes = std::max<std::uint64_t>(3, limits_.partBytes / 3 * 3);
  encoder_ = std::make_unique<Encoder>(out, compressed_, limits_);
  if (compressed_) worker_ = std::make_unique<Worker>(*encoder_);
}

ProgramText::~ProgramText() = default;  // the worker (declared after the encoder) stops first

std::uint64_t ProgramText::streamBytes() const { return encoder_->stream; }
std::size_t ProgramText::parts() const { return encoder_->parts; }
const std::vector<TextRestart>& ProgramText::restarts() const { return encoder_->restarts; }

void ProgramText::Drain(std::uint64_t restartLine) {
  if (buffer_.empty() && restartLine == 0) return;
  if (worker_) {
    worker_->Push({std::move(buffer_), restartLine, textBytes_});
    buffer_ = std::string();
    buffer_.reserve(kBufferBytes + 1024);
  } else {
    encoder_->Write(buffer_, restartLine, textBytes_);
    buffer_.clear();
  }
}

void ProgramText::Line(std::string_view text, std::uint64_t line) {
  if (cutFrom_ != 0 || finished_) return;
  const std::uint64_t bytes = text.size() + 1;
  // Deflate makes data at most a little larger (stored blocks), so the text
  // not yet behind a restart point that the encoder has made bounds what the
  // stream can still add to what it holds.
  const std::uint64_t written = encoder_->streamSoFar.load(std::memory_order_relaxed);
  const std::uint64_t pending =
      textBytes_ + bytes - (compressed_ ? encoder_->inputAtRestart.load(std::memory_order_relaxed) : written);
  if (written + pending + (pending >> 8) + 64 > limits_.streamBytes) {
    cutFrom_ = line;
    return;
  }
  if (compressed_ && sinceRestart_ >= limits_.blockBytes) {
    Drain(line);
    sinceRestart_ = 0;
  }
  buffer_.append(text).push_back('\n');
  textBytes_ += bytes;
  sinceRestart_ += bytes;
  ++lines_;
  if (buffer_.size() >= kBufferBytes) Drain();
}

void ProgramText::Finish() {
  if (finished_) return;
  finished_ = true;
  Drain();
  if (worker_) worker_->Stop();
  encoder_->Finish();
}

}  // namespace quorlan::preview
