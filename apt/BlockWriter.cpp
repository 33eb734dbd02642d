#include "apt/BlockWriter.h"

namespace quorlan::apt {
namespace {

// Blocks waiting for the writing thread: a few hundred KiB at most, whatever
// the file's size.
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

void WriteOut(OutputTarget& target, OutputBlock& block) {
  block.Format();
  const std::string_view bytes = block.bytes();
  if (!bytes.empty()) target.Write(bytes.data(), bytes.size());
}

}  // namespace

BlockWriter::BlockWriter(OutputTarget& target, Threading threading)
    : target_(target), threaded_(threading == Threading::Automatic && std::thread::hardware_concurrency() > 1) {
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

void BlockWriter::TakeSpare(OutputBlock& block) {
  if (spare_.empty()) {
    block = OutputBlock();
  } else {
    block = std::move(spare_.back());
    spare_.pop_back();
  }
  block.clear();
}

void BlockWriter::Submit(OutputBlock& block) {
  if (!threaded_) {
    ThrowIfFailed();
    failure_ = Captured([&] { WriteOut(target_, block); });
    ThrowIfFailed();
    block.clear();
    return;
  }
  std::unique_lock lock(mutex_);
  ThrowIfFailed();
  if (!queue_.empty()) {
    // The writing thread has a block in hand and one waiting: this thread
    // writes the reals of this one while it would otherwise wait.
    lock.unlock();
    block.Format();
    lock.lock();
  }
  changed_.wait(lock, [&] { return queue_.size() < kQueuedBlocksMax || failure_; });
  ThrowIfFailed();
  queue_.push_back(std::move(block));
  TakeSpare(block);
  lock.unlock();
  changed_.notify_all();
}

void BlockWriter::Flush() {
  if (!threaded_) {
    ThrowIfFailed();
    failure_ = Captured([&] { target_.Flush(); });
    ThrowIfFailed();
    return;
  }
  std::unique_lock lock(mutex_);
  const std::uint64_t request = ++flushWanted_;
  changed_.notify_all();
  changed_.wait(lock, [&] { return flushDone_ >= request; });
  ThrowIfFailed();
}

// The target is used only here, outside the lock; the queue and the failure
// only under it.
void BlockWriter::WriteBlocks() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return !queue_.empty() || flushWanted_ > flushDone_ || stopping_; });
    const bool failed = failure_ != nullptr;  // after a failure the rest is not written
    if (!queue_.empty()) {
      OutputBlock block = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      changed_.notify_all();  // room in the queue
      std::exception_ptr error = failed ? nullptr : Captured([&] { WriteOut(target_, block); });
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
