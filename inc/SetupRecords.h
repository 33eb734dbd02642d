#pragma once
// Payload layouts of the operation, turning-cycle, wire EDM, dwell,
// thickness, frame, curve and stock records.

#include <cstddef>
#include <cstdint>

#include "inc/Field.h"

namespace inc {

/// Operation.
struct OperationLayout {
  static constexpr std::size_t kBytes = 4;
  static constexpr Field<std::int32_t> operationType{"operationType", 0};
};

/// TurningCycleData: the parameters of a lathe roughing cycle.
struct TurningCycleDataLayout {
  static constexpr std::size_t kBytes = 128;
  static constexpr Field<double> depth1{"depth1", 0};
  static constexpr Field<double> depth2{"depth2", 8};
  static constexpr Field<double> turnFeed{"turnFeed", 16};
  static constexpr Field<double> retractPlane{"retractPlane", 24};
  static constexpr Field<double> rapidPlane{"rapidPlane", 32};
  static constexpr Field<double> safeClearance{"safeClearance", 40};
  static constexpr Field<double> stock1{"stock1", 48};
  static constexpr Field<double> stock2{"stock2", 56};
  static constexpr Field<double> cutAngle{"cutAngle", 64};
  static constexpr Field<double> retractAngle{"retractAngle", 72};
  static constexpr Field<double> leadInAngle{"leadInAngle", 80};
  static constexpr Field<double> leadInLength{"leadInLength", 88};
  static constexpr Field<double> leadOutAngle{"leadOutAngle", 96};
  static constexpr Field<double> leadOutLength{"leadOutLength", 104};
  static constexpr Field<double> turnPlungeFeed{"turnPlungeFeed", 112};
  static constexpr Field<std::int32_t> finishPasses{"finishPasses", 120};
  static constexpr Field<std::uint32_t> springPasses{"springPasses", 124};
};

/// WireSettings.
struct WireSettingsLayout {
  static constexpr std::size_t kBytes = 40;
  static constexpr Field<float> power1{"power1", 0};
  static constexpr Field<float> power2{"power2", 4};
  static constexpr Field<float> wireTaper{"wireTaper", 8};
  static constexpr Field<float> spark{"spark", 12};
  static constexpr Field<float> wireOn{"wireOn", 16};
  static constexpr Field<float> compensationValue{"compensationValue", 20};
  static constexpr Field<float> wireOperationValue{"wireOperationValue", 24};
};

/// WireFlood.
struct WireFloodLayout {
  static constexpr std::size_t kBytes = 4;
  static constexpr Field<std::int32_t> floodLevel{"floodLevel", 0};
};

/// Delay: delayUnit 0 seconds, 1 revolutions, anything else no statement.
struct DelayLayout {
  static constexpr std::size_t kBytes = 4;
  static constexpr Field<std::uint16_t> delayValue{"delayValue", 0};
  static constexpr Field<std::uint16_t> delayUnit{"delayUnit", 2};
};

/// Thickness1, Thickness2, Thickness3 (the latter two may be longer; their
/// value is the first 8 bytes).
struct ThicknessLayout {
  static constexpr std::size_t kBytes = 8;
  static constexpr Field<double> thickness{"thickness", 0};
};

/// The twelve float64 of a coordinate frame: the rows R0, R1, R2 (the frame's
/// axes) and the origin T, at `base`.
struct FrameFields {
  Field<Double3> r0, r1, r2, t;
  static constexpr FrameFields At(std::size_t base) {
    return {{"r0", base}, {"r1", base + 24}, {"r2", base + 48}, {"t", base + 72}};
  }
};

/// CoordinateSystem.
struct CoordinateSystemLayout {
  static constexpr std::size_t kBytes = 96;
  static constexpr FrameFields frame = FrameFields::At(0);
};

/// ConstructionView; a viewNumber of kHiddenViewNumber or more is not written.
struct ConstructionViewLayout {
  static constexpr std::size_t kBytes = 128;
  static constexpr TextField viewName{"viewName", 0, 30};
  static constexpr Field<std::uint16_t> viewNumber{"viewNumber", 30};
  static constexpr FrameFields viewFrame = FrameFields::At(32);
  static constexpr std::uint16_t kHiddenViewNumber = 32767;
};

/// CurveHeader and MultiAxisCurveHeader; bit 0 of curveFlags: rational.
struct CurveHeaderLayout {
  static constexpr std::size_t kBytes = 36;
  static constexpr Field<std::uint16_t> curveCount1{"curveCount1", 0};
  static constexpr Field<std::uint16_t> curveCount2{"curveCount2", 2};
  static constexpr Field<double> curveValue1{"curveValue1", 4};
  static constexpr Field<double> curveValue2{"curveValue2", 12};
  static constexpr Field<std::uint16_t> curveFlags{"curveFlags", 20};
};

/// CurveKnot.
struct CurveKnotLayout {
  static constexpr std::size_t kBytes = 8;
  static constexpr Field<double> knotValue{"knotValue", 0};
};

/// CurveControlPoint: five float64 point values.
struct CurveControlPointLayout {
  static constexpr std::size_t kBytes = 40;
  static constexpr Field<double> pointValues[5] = {
      {"pointValue1", 0}, {"pointValue2", 8}, {"pointValue3", 16}, {"pointValue4", 24}, {"pointValue5", 32}};
};

/// CurveControlPointAxis: the five point values and three axis values.
struct CurveControlPointAxisLayout : CurveControlPointLayout {
  static constexpr std::size_t kBytes = 64;
  static constexpr Field<double> axisValues[3] = {{"axisValue1", 40}, {"axisValue2", 48}, {"axisValue3", 56}};
};

/// StockSetup and StockSetupExtended: the same fields, the file name at
/// another offset. kind: 1 stock, 2 fixture, 3 part; shape: 1 box (two
/// corners), 2 cylinder (origin in the first corner, radius, length), 3 STL file.
struct StockSetupLayout {
  static constexpr std::size_t kBytes = 296;
  static constexpr Field<std::int32_t> kind{"kind", 0};
  static constexpr Field<std::int32_t> shape{"shape", 4};
  static constexpr Field<Float3> firstCorner{"firstCorner", 8};
  static constexpr Field<Float3> secondCorner{"secondCorner", 20};
  static constexpr Field<float> radius{"radius", 32};
  static constexpr Field<float> length{"length", 36};
  static constexpr TextField fileName{"fileName", 40, 256};
};

struct StockSetupExtendedLayout : StockSetupLayout {
  static constexpr std::size_t kBytes = 432;
  static constexpr TextField fileName{"fileName", 176, 256};
};

}  // namespace inc
