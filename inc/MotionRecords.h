#pragma once
// Payload layouts of the records that carry tool motion: straight moves in
// their four shapes, arcs, hole-cycle points and parameters, the threading
// cycle, the rotary axis line and the feed values.

#include <cstddef>
#include <cstdint>

#include "inc/Field.h"

namespace inc {

/// RapidPoint, FeedPoint, PlungePoint, the CUTCOM/ point records and the
/// point records of a threading cycle.
struct PointLayout {
  static constexpr std::size_t kBytes = 12;
  static constexpr Field<Float3> point{"point", 0};
};

/// RapidPointNormal, FeedPointNormal, PlungePointNormal.
struct PointNormalLayout {
  static constexpr std::size_t kBytes = 24;
  static constexpr Field<Float3> point{"point", 0};
  static constexpr Field<Float3> surface{"surface", 12};
};

/// RapidPointAxis, FeedPointAxis, PlungePointAxis and the CUTCOM/ axis records.
struct PointAxisLayout {
  static constexpr std::size_t kBytes = 24;
  static constexpr Field<Float3> point{"point", 0};
  static constexpr Field<Float3> axis{"axis", 12};
};

/// RapidPointAxisNormal, FeedPointAxisNormal, PlungePointAxisNormal: one
/// whole tool position.
struct PointAxisNormalLayout {
  static constexpr std::size_t kBytes = 36;
  static constexpr Field<Float3> point{"point", 0};
  static constexpr Field<Float3> axis{"axis", 12};
  static constexpr Field<Float3> surface{"surface", 24};
};

/// ArcCW, ArcCCW, PlungeArcCW, PlungeArcCCW. The clockwise ones store the
/// axis of the counter-clockwise sense.
struct ArcLayout {
  static constexpr std::size_t kBytes = 40;
  static constexpr Field<Float3> center{"center", 0};
  static constexpr Field<Float3> arcAxis{"arcAxis", 12};
  static constexpr Field<Float3> endPoint{"endPoint", 24};
  static constexpr Field<float> arcRadius{"arcRadius", 36};
};

/// CyclePoint; feedTo is the depth of the cycle.
struct CyclePointLayout {
  static constexpr std::size_t kBytes = 16;
  static constexpr Field<Float3> point{"point", 0};
  static constexpr Field<float> feedTo{"feedTo", 12};
};

/// CyclePointAxis: the tool axis comes after feedTo.
struct CyclePointAxisLayout {
  static constexpr std::size_t kBytes = 28;
  static constexpr Field<Float3> point{"point", 0};
  static constexpr Field<float> feedTo{"feedTo", 12};
  static constexpr Field<Float3> axis{"axis", 16};
};

/// CycleParameters; CycleParametersExtended shares its first 34 bytes.
struct CycleParametersLayout {
  static constexpr std::size_t kBytes = 34;
  static constexpr Field<std::uint16_t> cycleCode{"cycleCode", 0};
  static constexpr Field<float> dwell{"dwell", 2};
  static constexpr Field<float> feed{"feed", 6};
  static constexpr Field<float> increment{"increment", 14};
  static constexpr Field<float> orientAngle{"orientAngle", 18};
  static constexpr Field<float> retract{"retract", 26};
  static constexpr Field<float> rapidTo{"rapidTo", 30};
};

struct CycleParametersExtendedLayout : CycleParametersLayout {
  static constexpr std::size_t kBytes = 72;
  static constexpr Field<std::uint16_t> pullBack{"pullBack", 34};
};

/// ThreadCycle; its point records follow it (see inc/ConsumingReads.h).
struct ThreadCycleLayout {
  static constexpr std::size_t kBytes = 42;
  static constexpr Field<std::uint16_t> threadFlags{"threadFlags", 0};
  static constexpr Field<float> threadDepth{"threadDepth", 2};
  static constexpr Field<float> increment1{"increment1", 6};
  static constexpr Field<float> increment2{"increment2", 10};
  static constexpr Field<float> threadsPerUnit{"threadsPerUnit", 14};
  static constexpr Field<float> infeedAngle{"infeedAngle", 18};
  static constexpr Field<std::uint16_t> repeatCount{"repeatCount", 22};
  static constexpr Field<std::uint16_t> startCount{"startCount", 24};
  static constexpr Field<float> pullBack1{"pullBack1", 26};
  static constexpr Field<float> pullBack2{"pullBack2", 30};
};

/// RotaryAxis: a line from which tool axes are derived when rotaryKind is 3.
struct RotaryAxisLayout {
  static constexpr std::size_t kBytes = 52;
  static constexpr Field<std::int16_t> rotaryKind{"rotaryKind", 2};
  static constexpr Field<Double3> rotaryPoint{"rotaryPoint", 4};
  static constexpr Field<Double3> rotaryDirection{"rotaryDirection", 28};
  static constexpr std::int16_t kDerivesToolAxes = 3;
};

/// CuttingFeed and PlungeFeed.
struct FeedLayout {
  static constexpr std::size_t kBytes = 4;
  static constexpr Field<float> feed{"feed", 0};
};

/// HighFeed.
struct HighFeedLayout {
  static constexpr std::size_t kBytes = 8;
  static constexpr Field<double> feed{"feed", 0};
};

}  // namespace inc
