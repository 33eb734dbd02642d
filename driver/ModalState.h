#pragma once
// The machine state carried from record to record.

#include <array>
#include <cfloat>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "writers/cycles/TurningCycleContext.h"
#include "writers/motion/GeometryTypes.h"

/// The part that lives beside the settings and that every writer may see.
struct SharedModalState {
  std::int32_t multaxState = 2;  // 2: no MULTAX/ yet, 1: ON written last, 0: OFF
  std::int32_t units = 0;        // 0 inch, 1 millimetre
  std::int32_t feedRateMode = 0;  // 0 per minute, 1 per revolution
  std::int32_t rapidMode = 0;     // 1 after RAPD0/, 2 after RAPD1/
  float cuttingFeed = 2.0f;
  float plungeFeed = 1.0f;
  double highFeed = 0.0;
  float currentFeed = -1.0f;
  Vector3f defaultToolAxis{0, 0, 1};
  CoordinateFrame coordinateFrame;
  Vector3f rotaryAxisPoint{0, 0, 0};
  Vector3f rotaryAxisDirection{0, 0, 1};
  std::int32_t axisFromRotaryLine = 0;
  bool cycleUsesExtendedForm = true;
  std::int32_t operationType = 0;
};

inline constexpr std::size_t kToolRecordBytes = 196;
using ToolRecord = std::array<std::uint8_t, kToolRecordBytes>;

/// The part that belongs to one run of the dispatch loop.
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
