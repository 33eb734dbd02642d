#pragma once
// Hands finished blocks (apt/OutputBlock.h) to the target. On a machine with
// more than one core the target is written on a thread of its own, fed
// through a short queue: that thread writes the reals of each block and
// hands its bytes to the target, while the converting thread goes on with
// the next records. When a block already waits in the queue, the converting
// thread writes the reals of the next one itself rather than let the queue
// grow, so both cores work while either has work. Blocks keep their order.
// On one core everything happens in Submit. A write failure on the
// writing side stops the producer at its next block.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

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
  /// Everything submitted goes into the target, and the target is flushed.
  /// @throw OutputError when any of it could not be written.
  void Flush();

 private:
  void WriteBlocks();
  void ThrowIfFailed();
  void TakeSpare(OutputBlock& block);

  OutputTarget& target_;
  const bool threaded_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<OutputBlock> queue_;
  std::vector<OutputBlock> spare_;  // emptied blocks, reused so their memory is not allocated again
  std::uint64_t flushWanted_ = 0;   // flush requests made
  std::uint64_t flushDone_ = 0;     // flush requests done
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace quorlan::apt
