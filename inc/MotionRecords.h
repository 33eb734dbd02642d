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
#define QUORLAN_POINT_FIELDS(X) X(Vector3f, point, 0, Positional())
struct PointLayout {
  QUORLAN_LAYOUT(12, QUORLAN_POINT_FIELDS)
};

/// RapidPointNormal, FeedPointNormal, PlungePointNormal.
#define QUORLAN_POINT_NORMAL_FIELDS(X) \
  X(Vector3f, point, 0, Positional())  \
  X(Vector3f, surface, 12, Key("normal", 0, 0, 1))
struct PointNormalLayout {
  QUORLAN_LAYOUT(24, QUORLAN_POINT_NORMAL_FIELDS)
};

/// RapidPointAxis, FeedPointAxis, PlungePointAxis and the CUTCOM/ axis records.
#define QUORLAN_POINT_AXIS_FIELDS(X)  \
  X(Vector3f, point, 0, Positional()) \
  X(Vector3f, axis, 12, Key("axis", 0, 0, 1))
struct PointAxisLayout {
  QUORLAN_LAYOUT(24, QUORLAN_POINT_AXIS_FIELDS)
};

/// RapidPointAxisNormal, FeedPointAxisNormal, PlungePointAxisNormal: one
/// whole tool position.
#define QUORLAN_POINT_AXIS_NORMAL_FIELDS(X)   \
  X(Vector3f, point, 0, Positional())         \
  X(Vector3f, axis, 12, Key("axis", 0, 0, 1)) \
  X(Vector3f, surface, 24, Key("normal", 0, 0, 1))
struct PointAxisNormalLayout {
  QUORLAN_LAYOUT(36, QUORLAN_POINT_AXIS_NORMAL_FIELDS)
};

/// ArcCW, ArcCCW, PlungeArcCW, PlungeArcCCW. The clockwise ones store the
/// axis of the counter-clockwise sense.
#define QUORLAN_ARC_FIELDS(X)                    \
  X(Vector3f, center, 0, Key("center"))          \
  X(Vector3f, arcAxis, 12, Key("axis", 0, 0, 1)) \
  X(Vector3f, endPoint, 24, Key("end"))          \
  X(float, arcRadius, 36, Key("radius"))
struct ArcLayout {
  QUORLAN_LAYOUT(40, QUORLAN_ARC_FIELDS)
};

/// CyclePoint; feedTo is the depth of the cycle.
#define QUORLAN_CYCLE_POINT_FIELDS(X) \
  X(Vector3f, point, 0, Positional()) \
  X(float, feedTo, 12, Key("depth"))
struct CyclePointLayout {
  QUORLAN_LAYOUT(16, QUORLAN_CYCLE_POINT_FIELDS)
};

/// CyclePointAxis: the tool axis comes after feedTo.
#define QUORLAN_CYCLE_POINT_AXIS_FIELDS(X) \
  X(Vector3f, point, 0, Positional())      \
  X(float, feedTo, 12, Key("depth"))       \
  X(Vector3f, axis, 16, Key("axis", 0, 0, 1))
struct CyclePointAxisLayout {
  QUORLAN_LAYOUT(28, QUORLAN_CYCLE_POINT_AXIS_FIELDS)
};

/// CycleParameters; CycleParametersExtended shares its first 34 bytes.
#define QUORLAN_CYCLE_PARAMETERS_FIELDS(X)    \
  X(std::uint16_t, cycleCode, 0, Key("code")) \
  X(float, dwell, 2, Key("dwell"))            \
  X(float, feed, 6, Key("feed"))              \
  X(float, increment, 14, Key("increment"))   \
  X(float, orientAngle, 18, Key("orient"))    \
  X(float, retract, 26, Key("retract"))       \
  X(float, rapidTo, 30, Key("rapto"))
struct CycleParametersLayout {
  QUORLAN_LAYOUT(34, QUORLAN_CYCLE_PARAMETERS_FIELDS)
};

#define QUORLAN_CYCLE_PARAMETERS_EXTENDED_FIELDS(X) \
  QUORLAN_CYCLE_PARAMETERS_FIELDS(X)                \
  X(std::uint16_t, pullBack, 34, Key("pullback"))
struct CycleParametersExtendedLayout {
  QUORLAN_LAYOUT(72, QUORLAN_CYCLE_PARAMETERS_EXTENDED_FIELDS)
};

/// ThreadCycle; its point records follow it (see inc/ConsumingReads.h).
#define QUORLAN_THREAD_CYCLE_FIELDS(X)             \
  X(std::uint16_t, threadFlags, 0, Key("flags"))   \
  X(float, threadDepth, 2, Key("depth"))           \
  X(float, increment1, 6, Key("incr1"))            \
  X(float, increment2, 10, Key("incr2"))           \
  X(float, threadsPerUnit, 14, Key("tpu"))         \
  X(float, infeedAngle, 18, Key("angle"))          \
  X(std::uint16_t, repeatCount, 22, Key("repeat")) \
  X(std::uint16_t, startCount, 24, Key("start"))   \
  X(float, pullBack1, 26, Key("pullback1"))        \
  X(float, pullBack2, 30, Key("pullback2"))
struct ThreadCycleLayout {
  QUORLAN_LAYOUT(42, QUORLAN_THREAD_CYCLE_FIELDS)
};

/// RotaryAxis: a line from which tool axes are derived when rotaryKind is 3.
#define QUORLAN_ROTARY_AXIS_FIELDS(X)         \
  X(std::int16_t, rotaryKind, 2, Key("kind")) \
  X(Vector3, rotaryPoint, 4, Key("point"))    \
  X(Vector3, rotaryDirection, 28, Key("direction", 0, 0, 1))
struct RotaryAxisLayout {
  QUORLAN_LAYOUT(52, QUORLAN_ROTARY_AXIS_FIELDS)
  static constexpr std::int16_t kDerivesToolAxes = 3;
};

/// CuttingFeed and PlungeFeed.
#define QUORLAN_FEED_FIELDS(X) X(float, feed, 0, Positional())
struct FeedLayout {
  QUORLAN_LAYOUT(4, QUORLAN_FEED_FIELDS)
};

/// HighFeed.
#define QUORLAN_HIGH_FEED_FIELDS(X) X(double, feed, 0, Positional())
struct HighFeedLayout {
  QUORLAN_LAYOUT(8, QUORLAN_HIGH_FEED_FIELDS)
};

}  // namespace quorlan::inc
