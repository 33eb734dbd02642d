#pragma once
// Hands finished blocks (apt/OutputBlock.h) to the target. On a machine with
// more than one core the target is written on a thread of its own, fed
// through a short queue: that thread writes the reals of each block and
// hands its bytes to the target, while the converting thread goes on with
// the next records. When a block already waits in the queue, the converting
// thread writes the reals of the next one itself rather than let the queue
// grow, so both cores work while either has work. Blocks keep their order.
// On one core everything happens in Submit, and the thread starts only with
// the first full block, so a small output is written without it. A write
// failure on the writing side stops the producer at its next block.
//
// Waking a thread that sleeps costs the waker far more than a block of
// lines takes to make (tens of microseconds on a virtual machine), so the
// writing thread, when it runs out of blocks, first watches for the next one
// for a while, and each side wakes the other only when it really sleeps.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "apt/OutputBlock.h"
#include "apt/OutputTarget.h"

namespace quorlan::apt {

class BlockWriter {
 public:
  enum class Threading { Automatic, Synchronous };

  /// `target` must outlive the writer.
  explicit BlockWriter(OutputTarget& target, Threading threading = Threading::Automatic);
  /// Writes what was submitted and stops the thread; failures are kept for
  /// Flush, so nothing is thrown here.
  ~BlockWriter();
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;

  /// Takes the block and leaves an empty one (with its memory) in its place.
  /// @throw OutputError when an earlier block could not be written.
  void Submit(OutputBlock& block);
  /// Everything submitted and then `last` (a block not yet full) go into
  /// the target, and the target is flushed; `last` is left empty.
  /// @throw OutputError when any of it could not be written.
  void Flush(OutputBlock& last);

 private:
  void WriteBlocks();
  /// Writes the block on this thread.
  void WriteHere(OutputBlock& block);
  /// Whether the writing thread has something to do; under the lock.
  bool WriterHasWork() const { return !queue_.empty() || flushWanted_ > flushDone_ || stopping_; }
  /// Waits until the writing thread has something to do.
  void AwaitWork(std::unique_lock<std::mutex>& lock);
  /// Tells the writing thread of a change; under the lock, which it leaves.
  void Changed(std::unique_lock<std::mutex>& lock);
  void ThrowIfFailed();
  void TakeSpare(OutputBlock& block);

  OutputTarget& target_;
  const bool threaded_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<OutputBlock> queue_;
  std::deque<OutputBlock> spare_;  // emptied blocks, reused so their memory is not allocated again
  std::uint64_t flushWanted_ = 0;  // flush requests made
  std::uint64_t flushDone_ = 0;    // flush requests done
  bool stopping_ = false;
  bool writerSleeps_ = false;    // the writing thread waits on changed_
  bool producerSleeps_ = false;  // the submitting thread waits on changed_
  std::exception_ptr failure_;
  std::thread thread_;
  // What the writing thread watches before it sleeps, on a cache line of its
  // own: the converting thread's counters must not share the line it reads
  // over and over, or every statement would cost a round trip between cores.
  struct alignas(64) Watched {
    std::atomic<std::uint64_t> changes{0};
  } watched_;
};

}  // namespace quorlan::apt
