#pragma once
// The part of the machine state that belongs to one run of the dispatch loop.
// It keeps decoded values (driver/values/), never record bytes.

#include <cfloat>
#include <cstdint>
#include <optional>

#include "apt/SpillText.h"
#include "context/GeometryTypes.h"
#include "context/TurningCycleContext.h"
#include "driver/values/ToolValues.h"
#include "writers/cycles/HoleCycles.h"
#include "writers/tools/MillingCutter.h"
#include "writers/tools/ToolChange.h"

namespace quorlan::driver {

/// The cycle depth that means no hole cycle is active.
inline constexpr float kNoCycleActive = FLT_MAX;

/// The parameters a cycle point uses before any parameter record: the
/// extended form's, all zero.
inline constexpr writers::CycleParameters kCycleParametersBeforeAny{.pullBack = 0};

struct LoopState {
  context::ToolPosition lastPosition;
  std::optional<CurrentTool> currentTool;             ///< the tool defined last; none before the first definition
  std::optional<writers::ToolChange> lastToolChange;  ///< the tool change handled last, a short one widened
  std::int32_t compensationRegister = 0;  ///< what CUTCOM/ carries: the last tool change's, or a wire setting's since
  float cycleDepth = kNoCycleActive;
  writers::CycleParameters cycleParameters = kCycleParametersBeforeAny;  ///< of the last parameter record
  bool deferOperationText = false;
  apt::SpillText pendingOperationText;  ///< held-back OPERTN/, MULTAX/ and frame lines
  bool suppressRepeatedSpindle = false;
  std::int16_t lastSpindleSpeed = 0;
  std::optional<context::TurningCycleContext> turningCycleContext;
  writers::NextToolChange nextToolChange;  ///< the ToolChange found ahead for the TOOLNO/ forms

  /// The kind of the tool defined last, 0 before the first definition.
  std::int32_t ToolKindInUse() const { return currentTool ? currentTool->kind : 0; }
  /// What the contact points read of the tool defined last (all zero before one).
  const context::CutterGeometry& Cutter() const {
    static constexpr context::CutterGeometry kNoTool{};
    return currentTool ? currentTool->cutter : kNoTool;
  }
};

}  // namespace quorlan::driver
