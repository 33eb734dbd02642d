#pragma once
// Payload layouts of the records that carry tool motion: straight moves in
// their four shapes, arcs, hole-cycle points and parameters, the threading
// cycle, the rotary axis line and the feed values.

#include <cstddef>
#include <cstdint>

#include "inc/Field.h"

namespace quorlan::inc {

/// RapidPoint, FeedPoint, PlungePoint, the CUTCOM/ point records and the
/// point records of a threading cycle.
#define QUORLAN_POINT_FIELDS(X) X(Vector3f, point, 0)
struct PointLayout {
  QUORLAN_LAYOUT(12, QUORLAN_POINT_FIELDS)
};

/// RapidPointNormal, FeedPointNormal, PlungePointNormal.
#define QUORLAN_POINT_NORMAL_FIELDS(X) \
  X(Vector3f, point, 0)                \
  X(Vector3f, surface, 12)
struct PointNormalLayout {
  QUORLAN_LAYOUT(24, QUORLAN_POINT_NORMAL_FIELDS)
};

/// RapidPointAxis, FeedPointAxis, PlungePointAxis and the CUTCOM/ axis records.
#define QUORLAN_POINT_AXIS_FIELDS(X) \
  X(Vector3f, point, 0)              \
  X(Vector3f, axis, 12)
struct PointAxisLayout {
  QUORLAN_LAYOUT(24, QUORLAN_POINT_AXIS_FIELDS)
};

/// RapidPointAxisNormal, FeedPointAxisNormal, PlungePointAxisNormal: one
/// whole tool position.
#define QUORLAN_POINT_AXIS_NORMAL_FIELDS(X) \
  X(Vector3f, point, 0)                     \
  X(Vector3f, axis, 12)                     \
  X(Vector3f, surface, 24)
struct PointAxisNormalLayout {
  QUORLAN_LAYOUT(36, QUORLAN_POINT_AXIS_NORMAL_FIELDS)
};

/// ArcCW, ArcCCW, PlungeArcCW, PlungeArcCCW. The clockwise ones store the
/// axis of the counter-clockwise sense.
#define QUORLAN_ARC_FIELDS(X) \
  X(Vector3f, center, 0)      \
  X(Vector3f, arcAxis, 12)    \
  X(Vector3f, endPoint, 24)   \
  X(float, arcRadius, 36)
struct ArcLayout {
  QUORLAN_LAYOUT(40, QUORLAN_ARC_FIELDS)
};

/// CyclePoint; feedTo is the depth of the cycle.
#define QUORLAN_CYCLE_POINT_FIELDS(X) \
  X(Vector3f, point, 0)               \
  X(float, feedTo, 12)
struct CyclePointLayout {
  QUORLAN_LAYOUT(16, QUORLAN_CYCLE_POINT_FIELDS)
};

/// CyclePointAxis: the tool axis comes after feedTo.
#define QUORLAN_CYCLE_POINT_AXIS_FIELDS(X) \
  X(Vector3f, point, 0)                    \
  X(float, feedTo, 12)                     \
  X(Vector3f, axis, 16)
struct CyclePointAxisLayout {
  QUORLAN_LAYOUT(28, QUORLAN_CYCLE_POINT_AXIS_FIELDS)
};

/// CycleParameters; CycleParametersExtended shares its first 34 bytes.
#define QUORLAN_CYCLE_PARAMETERS_FIELDS(X) \
  X(std::uint16_t, cycleCode, 0)           \
  X(float, dwell, 2)                       \
  X(float, feed, 6)                        \
  X(float, increment, 14)                  \
  X(float, orientAngle, 18)                \
  X(float, retract, 26)                    \
  X(float, rapidTo, 30)
struct CycleParametersLayout {
  QUORLAN_LAYOUT(34, QUORLAN_CYCLE_PARAMETERS_FIELDS)
};

#define QUORLAN_CYCLE_PARAMETERS_EXTENDED_FIELDS(X) \
  QUORLAN_CYCLE_PARAMETERS_FIELDS(X)                \
  X(std::uint16_t, pullBack, 34)
struct CycleParametersExtendedLayout {
  QUORLAN_LAYOUT(72, QUORLAN_CYCLE_PARAMETERS_EXTENDED_FIELDS)
};

/// ThreadCycle; its point records follow it (see inc/ConsumingReads.h).
#define QUORLAN_THREAD_CYCLE_FIELDS(X) \
  X(std::uint16_t, threadFlags, 0)     \
  X(float, threadDepth, 2)             \
  X(float, increment1, 6)              \
  X(float, increment2, 10)             \
  X(float, threadsPerUnit, 14)         \
  X(float, infeedAngle, 18)            \
  X(std::uint16_t, repeatCount, 22)    \
  X(std::uint16_t, startCount, 24)     \
  X(float, pullBack1, 26)              \
  X(float, pullBack2, 30)
struct ThreadCycleLayout {
  QUORLAN_LAYOUT(42, QUORLAN_THREAD_CYCLE_FIELDS)
};

/// RotaryAxis: a line from which tool axes are derived when rotaryKind is 3.
#define QUORLAN_ROTARY_AXIS_FIELDS(X) \
  X(std::int16_t, rotaryKind, 2)      \
  X(Vector3, rotaryPoint, 4)          \
  X(Vector3, rotaryDirection, 28)
struct RotaryAxisLayout {
  QUORLAN_LAYOUT(52, QUORLAN_ROTARY_AXIS_FIELDS)
  static constexpr std::int16_t kDerivesToolAxes = 3;
};

/// CuttingFeed and PlungeFeed.
#define QUORLAN_FEED_FIELDS(X) X(float, feed, 0)
struct FeedLayout {
  QUORLAN_LAYOUT(4, QUORLAN_FEED_FIELDS)
};

/// HighFeed.
#define QUORLAN_HIGH_FEED_FIELDS(X) X(double, feed, 0)
struct HighFeedLayout {
  QUORLAN_LAYOUT(8, QUORLAN_HIGH_FEED_FIELDS)
};

}  // namespace quorlan::inc
