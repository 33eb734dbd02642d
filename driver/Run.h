#pragma once
// One run of the dispatch loop: what its record handlers share. The settings
// and the shared modal state (what the writers see), the output, the INC
// reader with its lookahead scans, the observer, the queued deferred texts
// and the loop's own state. Passed explicitly; nothing here is global.

#include <string>

#include "apt/AptStreamOut.h"
#include "apt/HeldText.h"
#include "context/ConversionContext.h"
#include "context/ConversionObserver.h"
#include "context/ConversionSummary.h"
#include "driver/LoopState.h"
#include "inc/IncReader.h"

namespace quorlan::driver {

/// Passes how far a move of very many steps is on to the observer, with the
/// offset of the record being handled.
class StepReporter final : public context::IStepProgress {
 public:
  StepReporter(context::IConversionObserver& observer, const std::uint64_t& recordOffset)
      : observer_(observer), recordOffset_(recordOffset) {}
  void Steps(std::uint64_t done, std::uint64_t total) override { observer_.ManySteps(recordOffset_, done, total); }

 private:
  context::IConversionObserver& observer_;
  const std::uint64_t& recordOffset_;
};

struct Run {
  Run(const context::ConversionSettings& settings, context::SharedModalState& state, apt::AptStreamOut& out,
      inc::IncReader& reader, context::IConversionObserver& observer)
      : context{settings, state, &stepReporter_}, out(out), reader(reader), observer(observer) {}
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  context::ConversionContext context;
  apt::AptStreamOut& out;
  inc::IncReader& reader;
  context::IConversionObserver& observer;
  apt::SpillText deferredTexts;  ///< DeferredText lines until the next tool change, each ended by a NUL
  LoopState loop;
  context::ConversionSummary summary;  ///< the handlers' counts; the reader's and the output's are added at the end
  std::uint64_t recordOffset = 0;      ///< where the record being handled starts (its type byte)

  const context::ConversionSettings& settings() const { return context.settings; }
  context::SharedModalState& state() { return context.state; }

  /// Where OPERTN/, MULTAX/ and frame lines go: the held-back operation text
  /// once operation text is held back, else the file.
  apt::IAptStreamOut& HoldableOut() {
    if (loop.deferOperationText) return heldText_;
    return out;
  }

 private:
  apt::HeldTextOut heldText_{loop.pendingOperationText};
  StepReporter stepReporter_{observer, recordOffset};
};

}  // namespace quorlan::driver
