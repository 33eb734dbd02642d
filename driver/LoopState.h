#pragma once
// The part of the machine state that belongs to one run of the dispatch loop.

#include <array>
#include <cfloat>
#include <cstdint>
#include <optional>
#include <string>

#include "apt/SpillText.h"
#include "context/GeometryTypes.h"
#include "context/TurningCycleContext.h"
#include "inc/MotionRecords.h"
#include "inc/ToolRecords.h"

namespace quorlan::driver {

/// The cycle depth that means no hole cycle is active.
inline constexpr float kNoCycleActive = FLT_MAX;

struct LoopState {
  context::ToolPosition lastPosition;
  inc::FullToolImage currentTool{};  ///< the tool in use, in the full layout of its kind
  context::CutterGeometry cutter;    ///< what the contact point reads of currentTool
  std::int32_t currentToolKind = 0;
  bool firstToolDefinition = true;
  inc::FullToolImage lastToolChange{};  ///< in the full ToolChange layout
  bool firstToolChange = true;
  float cycleDepth = kNoCycleActive;
  std::array<std::uint8_t, inc::CycleParametersLayout::kBytes> shortCycleParameters{};
  std::array<std::uint8_t, inc::CycleParametersExtendedLayout::kBytes> extendedCycleParameters{};
  bool deferOperationText = false;
  apt::SpillText pendingOperationText;  ///< held-back OPERTN/, MULTAX/ and frame lines
  bool suppressRepeatedSpindle = false;
  std::int16_t lastSpindleSpeed = 0;
  std::optional<context::TurningCycleContext> turningCycleContext;
  inc::FullToolImage nextToolChange{};  ///< the ToolChange found ahead for the TOOLNO/ forms
};

}  // namespace quorlan::driver
