#pragma once
// The part of the machine state that belongs to one run of the dispatch loop.

#include <array>
#include <cfloat>
#include <cstdint>
#include <optional>
#include <string>

#include "context/GeometryTypes.h"
#include "context/TurningCycleContext.h"

inline constexpr std::size_t kToolRecordBytes = 196;
using ToolRecord = std::array<std::uint8_t, kToolRecordBytes>;

struct LoopState {
  ToolPosition lastPosition;
  ToolRecord currentTool{};
  std::int32_t currentToolKind = 0;
  bool firstToolDefinition = true;
  ToolRecord lastToolChange{};
  bool firstToolChange = true;
  float cycleDepth = FLT_MAX;
  std::array<std::uint8_t, 34> shortCycleParameters{};
  std::array<std::uint8_t, 72> extendedCycleParameters{};
  bool deferOperationText = false;
  std::string pendingOperationText;
  bool suppressRepeatedSpindle = false;
  std::int16_t lastSpindleSpeed = 0;
  std::optional<TurningCycleContext> turningCycleContext;
  ToolRecord nextToolChange{};
};
