#pragma once
// Pairs the display moves of an INC file with the records that wrote their
// lines. The conversion reports each record's lines once it is handled, while
// the preview reads those lines through the converter's output buffer, so a
// report may come before the line is read or (for the record being handled)
// after it. Both come in line order, so rows wait only until the lines that
// need them have passed and needs wait only until their row arrives: memory
// stays bounded by the output buffer, not by the file. The conversion reports
// from its own thread while its output is read on the writer's thread, so
// every call takes the join's lock.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "tools/preview/read/ToolpathSource.h"

namespace quorlan::preview {

struct DisplayOrigins {
  std::vector<double> offsets;      ///< byte offset of the record's type byte
  std::vector<double> numbers;      ///< record number; 0 when no record wrote the line
  std::vector<std::uint8_t> types;  ///< type code
};

class LineOriginJoin : public ILineOriginSink {
 public:
  void LinesWritten(const context::RecordOrigin& origin, std::uint64_t firstLine, std::uint64_t count) override;
  /// The next display move's line; answers come in the order of these calls.
  void Need(std::uint64_t line);
  /// No Need below `line` will come.
  void Passed(std::uint64_t line);
  /// The input has ended: what still waits has no record.
  void Finish();

  /// After Finish, once the conversion has ended.
  const DisplayOrigins& origins() const { return origins_; }
  /// Rows held at most at once (for tests and figures).
  std::size_t mostRowsHeld() const { return mostRows_; }

 private:
  struct Row {
    std::uint64_t first = 0, last = 0;
    context::RecordOrigin origin;
  };
  void Resolve();
  void Answer(const context::RecordOrigin* origin);

  std::mutex mutex_;
  std::deque<Row> rows_;
  std::deque<std::uint64_t> needs_;
  std::uint64_t passed_ = 0;
  std::size_t mostRows_ = 0;
  DisplayOrigins origins_;
};

}  // namespace quorlan::preview
