#pragma once
// Hole-making cycles: the parameter records are only kept; each cycle point
// writes the CYCLE/ statement when the depth in force changes, then its move.

#include <cstdint>
#include <optional>

#include "context/GeometryTypes.h"
#include "driver/ConversionContext.h"
#include "inc/ByteFields.h"

/// The fields of either parameter record; pullBack only in the extended form.
struct CycleParameters {
  std::uint16_t cycleCode = 0;
  float dwell = 0;
  float feed = 0;
  float increment = 0;
  float orientAngle = 0;
  float retract = 0;
  float rapidTo = 0;
  std::optional<std::uint16_t> pullBack;

  /// `extended` chooses whether the pull-back field at offset 34 exists.
  static CycleParameters Decode(inc::Bytes payload, bool extended);
};

/// A CyclePoint, or a CyclePointAxis with its tool axis.
struct CyclePointRecord {
  Vector3f point;
  float feedTo = 0;
  std::optional<Vector3f> axis;

  /// A 16-byte payload has no axis; a 28-byte one carries it after feedTo.
  static CyclePointRecord Decode(inc::Bytes payload);
};

/// Keeps a parameter payload (34 bytes short, 72 extended) and ends the
/// active depth without writing anything, not even CYCLE/OFF.
void HandleCycleParameters(LoopState& loop, SharedModalState& state, inc::Bytes payload, bool extended);

/// The cycle statements a point needs, then its move (kind keep).
void HandleCyclePoint(ConversionContext& context, LoopState& loop, const CyclePointRecord& point);

/// CYCLE/OFF when a cycle is active.
void HandleCycleOff(ConversionContext& context, LoopState& loop);

/// One CYCLE/ statement; a code without a keyword in its form writes an
/// empty line instead.
/// @throw std::runtime_error "Invalid units" / "Invalid feed rate mode"
void WriteCycle(ConversionContext& context, const CycleParameters& parameters, float feedTo);
