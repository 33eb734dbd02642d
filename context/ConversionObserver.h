#pragma once
// How a conversion talks to the person running it. The application implements
// this with its dialogs and message boxes, or with the terminal in batch mode;
// the core never depends on either.

#include <cstdint>
#include <string>

#include "context/ConversionSummary.h"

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
