#pragma once
// What the dispatch loop and the statement writers share during one run: the
// settings, the modal state, the INC reader with its lookahead scans, the
// output stream, the queued deferred texts and the observer. Passed
// explicitly; nothing here is global.

#include <deque>
#include <string>

#include "apt/AptStreamOut.h"
#include "context/ConversionObserver.h"
#include "context/ConversionSettings.h"
#include "context/ModalState.h"
#include "driver/LoopState.h"
#include "inc/IncReader.h"

struct ConversionContext {
  const ConversionSettings& settings;
  SharedModalState& state;
  quorlan::AptStreamOut& out;
  inc::IncReader& reader;
  IConversionObserver& observer;
  std::deque<std::string> deferredTexts;  // DeferredTextQueue
};

/// Handed to every record handler: the shared context and the loop's own state.
struct RunState {
  ConversionContext& context;
  LoopState loop;

  const ConversionSettings& settings() const { return context.settings; }
  SharedModalState& state() { return context.state; }
  quorlan::AptStreamOut& out() { return context.out; }
  inc::IncReader& reader() { return context.reader; }
};
