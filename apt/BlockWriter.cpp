#include "apt/BlockWriter.h"

#include <chrono>

#include "platform/Processors.h"

namespace quorlan::apt {
namespace {

// Blocks waiting for the writing thread: a few hundred KiB at most, whatever
// the file's size.
constexpr std::size_t kQueuedBlocksMax = 4;
// While this many wait, the submitting thread writes the reals of the next
// block itself: the writing thread still has work for the time it takes.
constexpr std::size_t kWaitingForHelp = 2;
// How long the writing thread watches for the next block before it sleeps:
// a few blocks' time.
constexpr auto kWatchTime = std::chrono::microseconds(500);
// Blocks emptied since a spare was emptied, before it is used again.
constexpr std::size_t kSparesBeforeReuse = 8;

/// A pause between two looks at a value another core changes.
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

/// Runs `action` and answers what it threw, so a failure can be handed
/// across to the other thread.
template <typename Action>
std::exception_ptr Captured(Action&& action) {
  try {
    action();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

void WriteOut(OutputTarget& target, OutputBlock& block) {
  block.Format();
  const std::string_view bytes = block.bytes();
  if (!bytes.empty()) target.Write(bytes.data(), bytes.size());
}

}  // namespace

BlockWriter::BlockWriter(OutputTarget& target, Threading threading)
    : target_(target), threaded_(threading == Threading::Automatic && platform::UsableProcessorCount() > 1) {}

BlockWriter::~BlockWriter() {
  if (!thread_.joinable()) return;
  std::unique_lock lock(mutex_);
  stopping_ = true;
  Changed(lock);
  thread_.join();
}

void BlockWriter::Changed(std::unique_lock<std::mutex>& lock) {
  watched_.changes.fetch_add(1, std::memory_order_release);
  const bool wake = writerSleeps_;
  lock.unlock();
  if (wake) changed_.notify_all();
}

void BlockWriter::AwaitWork(std::unique_lock<std::mutex>& lock) {
  if (WriterHasWork()) return;
  // Watch for a while without the lock: the next block usually comes soon.
  const std::uint64_t seen = watched_.changes.load(std::memory_order_acquire);
  lock.unlock();
  const auto until = std::chrono::steady_clock::now() + kWatchTime;
  for (unsigned look = 1; watched_.changes.load(std::memory_order_acquire) == seen; ++look) {
    Pause();
    if (look % 64 == 0 && std::chrono::steady_clock::now() >= until) break;
  }
  lock.lock();
  writerSleeps_ = true;
  changed_.wait(lock, [&] { return WriterHasWork(); });
  writerSleeps_ = false;
}

void BlockWriter::ThrowIfFailed() {
  if (failure_) std::rethrow_exception(failure_);
}

void BlockWriter::TakeSpare(OutputBlock& block) {
  // The block emptied longest ago: the writing thread has read a recent one
  // just now, and writing into memory another core holds costs a round trip
  // to it for every cache line. New blocks until there are enough spares.
  if (spare_.size() < kSparesBeforeReuse) {
    block = OutputBlock();
  } else {
    block = std::move(spare_.front());
    spare_.pop_front();
  }
  block.clear();
}

void BlockWriter::WriteHere(OutputBlock& block) {
  ThrowIfFailed();
  failure_ = Captured([&] { WriteOut(target_, block); });
  ThrowIfFailed();
  block.clear();
}

void BlockWriter::Submit(OutputBlock& block) {
  if (!threaded_) return WriteHere(block);
  // The thread starts with the first full block: an output that never fills
  // one (most files of a folder) is written without it.
  if (!thread_.joinable()) thread_ = std::thread([this] { WriteBlocks(); });
  std::unique_lock lock(mutex_);
  ThrowIfFailed();
  if (queue_.size() >= kWaitingForHelp) {
    // The writing thread is behind: this thread writes the reals of this
    // block, rather than let the queue grow and then wait.
    lock.unlock();
    block.Format();
    lock.lock();
  }
  if (queue_.size() >= kQueuedBlocksMax && !failure_) {
    producerSleeps_ = true;
    changed_.wait(lock, [&] { return queue_.size() < kQueuedBlocksMax || failure_; });
    producerSleeps_ = false;
  }
  ThrowIfFailed();
  queue_.push_back(std::move(block));
  TakeSpare(block);
  Changed(lock);
}

void BlockWriter::Flush(OutputBlock& last) {
  if (!thread_.joinable()) {
    if (!last.empty()) WriteHere(last);
    ThrowIfFailed();
    failure_ = Captured([&] { target_.Flush(); });
    ThrowIfFailed();
    return;
  }
  if (!last.empty()) Submit(last);
  std::unique_lock lock(mutex_);
  const std::uint64_t request = ++flushWanted_;
  Changed(lock);
  lock.lock();
  producerSleeps_ = true;
  changed_.wait(lock, [&] { return flushDone_ >= request; });
  producerSleeps_ = false;
  ThrowIfFailed();
}

// The target is used only here, outside the lock; the queue and the failure
// only under it.
void BlockWriter::WriteBlocks() {
  std::unique_lock lock(mutex_);
  for (;;) {
    AwaitWork(lock);
    const bool failed = failure_ != nullptr;  // after a failure the rest is not written
    if (!queue_.empty()) {
      OutputBlock block = std::move(queue_.front());
      queue_.pop_front();
      const bool wake = producerSleeps_;  // room in the queue
      lock.unlock();
      if (wake) changed_.notify_all();
      std::exception_ptr error = failed ? nullptr : Captured([&] { WriteOut(target_, block); });
      block.clear();
      lock.lock();
      spare_.push_back(std::move(block));
      if (error) {
        failure_ = error;
        changed_.notify_all();
      }
      continue;
    }
    if (flushWanted_ > flushDone_) {
      const std::uint64_t request = flushWanted_;
      lock.unlock();
      std::exception_ptr error = failed ? nullptr : Captured([&] { target_.Flush(); });
      lock.lock();
      if (error) failure_ = error;
      flushDone_ = request;
      changed_.notify_all();
      continue;
    }
    if (stopping_) return;
  }
}

}  // namespace quorlan::apt
