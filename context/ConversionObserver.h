#pragma once
// How a conversion talks to the person running it. The application implements
// this with its dialogs and message boxes, or with the terminal in batch mode;
// the core never depends on either.

#include <cstdint>
#include <string>

#include "context/ConversionSummary.h"

namespace quorlan::context {

/// The INC record being handled when APT lines were written: the byte offset
/// of its type byte, its number (1 is the first record after the header)
/// and its type code.
struct RecordOrigin {
  std::uint64_t offset = 0;
  std::uint64_t number = 0;
  std::uint8_t type = 0;
  bool operator==(const RecordOrigin&) const = default;
};

class IConversionObserver {
 public:
  virtual ~IConversionObserver() = default;
  /// A message box: errors, message 104.
  virtual void ShowMessage(const std::string& text) = 0;
  /// The progress window opens with the range 0 to the INC file's length.
  virtual void ProgressStarted(std::uint64_t length) { (void)length; }
  /// Called after every record with the file position.
  virtual void ProgressPosition(std::uint64_t position) { (void)position; }
  /// A look ahead through the file has reached `position`, beyond anything
  /// read so far; called every few MiB while such a walk goes on.
  virtual void LookingAhead(std::uint64_t position) { (void)position; }
  /// One move of the record at `recordOffset` is written in `total` steps,
  /// `done` of them so far (first with done == 0).
  virtual void ManySteps(std::uint64_t recordOffset, std::uint64_t done, std::uint64_t total) {
    (void)recordOffset, (void)done, (void)total;
  }
  /// Handling the record `origin` wrote APT lines `firstLine` (1 is the
  /// file's first line) to firstLine + count - 1. Lines held back earlier and
  /// written now count as this record's; the opening and closing statements
  /// belong to no record and are not reported.
  virtual void LinesWritten(const RecordOrigin& origin, std::uint64_t firstLine, std::uint64_t count) {
    (void)origin, (void)firstLine, (void)count;
  }
  /// The progress window closes (normal end or failure).
  virtual void ProgressFinished() {}
  /// Once per run that reached the INC records, after the last record or
  /// the failure, before the run answers.
  virtual void ConversionFinished(const ConversionSummary& summary) { (void)summary; }
};

/// An observer that collects messages; for tests and tools.
class CollectingObserver : public IConversionObserver {
 public:
  void ShowMessage(const std::string& text) override { messages += text + "\n"; }
  std::string messages;
};

}  // namespace quorlan::context
