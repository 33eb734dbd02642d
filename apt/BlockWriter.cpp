#include "apt/BlockWriter.h"

namespace quorlan::apt {
namespace {

// Blocks waiting for the chain: a few MiB at most, whatever the file's size.
constexpr std::size_t kQueuedBlocksMax = 4;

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

}  // namespace

BlockWriter::BlockWriter(OutputChain& chain, Threading threading)
    : chain_(chain), threaded_(threading == Threading::Automatic && std::thread::hardware_concurrency() > 1) {
  if (threaded_) thread_ = std::thread([this] { WriteBlocks(); });
}

BlockWriter::~BlockWriter() {
  if (!threaded_) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BlockWriter::ThrowIfFailed() {
  if (failure_) std::rethrow_exception(failure_);
}

void BlockWriter::Submit(std::string& block) {
  if (!threaded_) {
    ThrowIfFailed();
    failure_ = Captured([&] { chain_.Write(block); });
    ThrowIfFailed();
    block.clear();
    return;
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return queue_.size() < kQueuedBlocksMax || failure_; });
  ThrowIfFailed();
  std::string next;
  if (!spare_.empty()) {
    next = std::move(spare_.back());
    spare_.pop_back();
  }
  queue_.push_back(std::move(block));
  block = std::move(next);
  block.clear();
  lock.unlock();
  changed_.notify_all();
}

void BlockWriter::Flush() {
  if (!threaded_) {
    ThrowIfFailed();
    failure_ = Captured([&] { chain_.Flush(); });
    ThrowIfFailed();
    return;
  }
  std::unique_lock lock(mutex_);
  const std::uint64_t request = ++flushWanted_;
  changed_.notify_all();
  changed_.wait(lock, [&] { return flushDone_ >= request; });
  ThrowIfFailed();
}

// The chain is used only here, outside the lock; the queue and the failure
// only under it.
void BlockWriter::WriteBlocks() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return !queue_.empty() || flushWanted_ > flushDone_ || stopping_; });
    const bool failed = failure_ != nullptr;  // after a failure the rest is not written
    if (!queue_.empty()) {
      std::string block = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      changed_.notify_all();  // room in the queue
      std::exception_ptr error = failed ? nullptr : Captured([&] { chain_.Write(block); });
      block.clear();
      lock.lock();
      if (error) failure_ = error;
      spare_.push_back(std::move(block));
      if (error) changed_.notify_all();
      continue;
    }
    if (flushWanted_ > flushDone_) {
      const std::uint64_t request = flushWanted_;
      lock.unlock();
      std::exception_ptr error = failed ? nullptr : Captured([&] { chain_.Flush(); });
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
