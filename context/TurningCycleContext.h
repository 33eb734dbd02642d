#pragma once
// The context of a lathe roughing cycle, made by a turning or facing
// operation while turning-cycle data is written (-TC).

#include <cstdint>

namespace quorlan::context {

struct TurningCycleContext {
  std::int32_t kind = 1;       // the Operation type that made it: 1 turning, 2 facing
  bool metric = false;         // feeds in millimetres
  bool perRevolution = false;  // feeds per revolution
};

}  // namespace quorlan::context
