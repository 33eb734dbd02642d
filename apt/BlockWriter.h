#pragma once
// Hands finished blocks of lines to the output chain. On a machine with more
// than one core the chain runs on a thread of its own, fed through a short
// queue, so formatting the next lines overlaps turning line ends into CR LF
// and writing; blocks keep their order. On one core the chain is called
// directly. A write failure on the chain's side stops the producer at its
// next block.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "apt/OutputChain.h"

namespace quorlan::apt {

class BlockWriter {
 public:
  enum class Threading { Automatic, Synchronous };

  /// `chain` must outlive the writer.
  explicit BlockWriter(OutputChain& chain, Threading threading = Threading::Automatic);
  /// Writes what was submitted and stops the thread; failures are kept for
  /// Flush, so nothing is thrown here.
  ~BlockWriter();
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;

  /// Takes the block and leaves an empty buffer (with its capacity) in its place.
  /// @throw OutputError when an earlier block could not be written.
  void Submit(std::string& block);
  /// Everything submitted goes through the chain into the target.
  /// @throw OutputError when any of it could not be written.
  void Flush();

 private:
  void WriteBlocks();
  void ThrowIfFailed();

  OutputChain& chain_;
  const bool threaded_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queue_;
  std::vector<std::string> spare_;  // emptied blocks, reused so blocks are not allocated again
  std::uint64_t flushWanted_ = 0;   // flush requests made
  std::uint64_t flushDone_ = 0;     // flush requests done
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace quorlan::apt
