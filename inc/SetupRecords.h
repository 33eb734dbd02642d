#pragma once
// Payload layouts of the operation, turning-cycle, wire EDM, dwell,
// thickness, frame, curve and stock records.

#include <cstddef>
#include <cstdint>

#include "inc/Field.h"

namespace quorlan::inc {

/// Operation.
#define QUORLAN_OPERATION_FIELDS(X) X(std::int32_t, operationType, 0, Positional())
struct OperationLayout {
  QUORLAN_LAYOUT(4, QUORLAN_OPERATION_FIELDS)
};

/// TurningCycleData: the parameters of a lathe roughing cycle.
#define QUORLAN_TURNING_CYCLE_DATA_FIELDS(X)        \
  X(double, depth1, 0, Key("depth1"))               \
  X(double, depth2, 8, Key("depth2"))               \
  X(double, turnFeed, 16, Key("feed"))              \
  X(double, retractPlane, 24, Key("retract"))       \
  X(double, rapidPlane, 32, Key("rapto"))           \
  X(double, safeClearance, 40, Key("sclear"))       \
  X(double, stock1, 48, Key("stock1"))              \
  X(double, stock2, 56, Key("stock2"))              \
  X(double, cutAngle, 64, Key("cutang"))            \
  X(double, retractAngle, 72, Key("retand"))        \
  X(double, leadInAngle, 80, Key("leadin"))         \
  X(double, leadInLength, 88, Key("leadin"))        \
  X(double, leadOutAngle, 96, Key("leadout"))       \
  X(double, leadOutLength, 104, Key("leadout"))     \
  X(double, turnPlungeFeed, 112, Key("plunge"))     \
  X(std::int32_t, finishPasses, 120, Key("finpas")) \
  X(std::uint32_t, springPasses, 124, Key("sprpas"))
struct TurningCycleDataLayout {
  QUORLAN_LAYOUT(128, QUORLAN_TURNING_CYCLE_DATA_FIELDS)
};

/// WireSettings.
#define QUORLAN_WIRE_SETTINGS_FIELDS(X)                \
  X(float, power1, 0, Key("power1"))                   \
  X(float, power2, 4, Key("power2"))                   \
  X(float, wireTaper, 8, Key("taper"))                 \
  X(float, spark, 12, Key("spark"))                    \
  X(float, wireOn, 16, Key("wire"))                    \
  X(float, compensationValue, 20, Key("compensation")) \
  X(float, wireOperationValue, 24, Key("value"))
struct WireSettingsLayout {
  QUORLAN_LAYOUT(40, QUORLAN_WIRE_SETTINGS_FIELDS)
};

/// WireFlood.
#define QUORLAN_WIRE_FLOOD_FIELDS(X) X(std::int32_t, floodLevel, 0, Positional())
struct WireFloodLayout {
  QUORLAN_LAYOUT(4, QUORLAN_WIRE_FLOOD_FIELDS)
};

/// Delay: delayUnit 0 seconds, 1 revolutions, anything else no statement.
#define QUORLAN_DELAY_FIELDS(X)                 \
  X(std::uint16_t, delayValue, 0, Positional()) \
  X(std::uint16_t, delayUnit, 2, Key("unit"))
struct DelayLayout {
  QUORLAN_LAYOUT(4, QUORLAN_DELAY_FIELDS)
};

/// Thickness1, Thickness2, Thickness3 (the latter two may be longer; their
/// value is the first 8 bytes).
#define QUORLAN_THICKNESS_FIELDS(X) X(double, thickness, 0, Positional())
struct ThicknessLayout {
  QUORLAN_LAYOUT(8, QUORLAN_THICKNESS_FIELDS)
};

/// The twelve float64 of a coordinate frame: the rows R0, R1, R2 (the frame's
/// axes) and the origin T.
struct FrameFields {
  Field<Vector3> r0, r1, r2, t;
};

/// CoordinateSystem.
#define QUORLAN_COORDINATE_SYSTEM_FIELDS(X) \
  X(Vector3, r0, 0, Key("r0", 1, 0, 0))     \
  X(Vector3, r1, 24, Key("r1", 0, 1, 0))    \
  X(Vector3, r2, 48, Key("r2", 0, 0, 1))    \
  X(Vector3, t, 72, Key("t"))
struct CoordinateSystemLayout {
  QUORLAN_LAYOUT(96, QUORLAN_COORDINATE_SYSTEM_FIELDS)
  static constexpr FrameFields frame{r0, r1, r2, t};
};

/// ConstructionView; a viewNumber of kHiddenViewNumber or more is not written.
#define QUORLAN_CONSTRUCTION_VIEW_FIELDS(X)       \
  X(Text<30>, viewName, 0, Key("name"))           \
  X(std::uint16_t, viewNumber, 30, Key("number")) \
  X(Vector3, r0, 32, Key("r0", 1, 0, 0))          \
  X(Vector3, r1, 56, Key("r1", 0, 1, 0))          \
  X(Vector3, r2, 80, Key("r2", 0, 0, 1))          \
  X(Vector3, t, 104, Key("t"))
struct ConstructionViewLayout {
  QUORLAN_LAYOUT(128, QUORLAN_CONSTRUCTION_VIEW_FIELDS)
  static constexpr FrameFields viewFrame{r0, r1, r2, t};
  static constexpr std::uint16_t kHiddenViewNumber = 32767;
};

/// CurveHeader and MultiAxisCurveHeader; bit 0 of curveFlags: rational.
#define QUORLAN_CURVE_HEADER_FIELDS(X)           \
  X(std::uint16_t, curveCount1, 0, Positional()) \
  X(std::uint16_t, curveCount2, 2, Positional()) \
  X(double, curveValue1, 4, Positional())        \
  X(double, curveValue2, 12, Positional())       \
  X(std::uint16_t, curveFlags, 20, Key("flags"))
struct CurveHeaderLayout {
  QUORLAN_LAYOUT(36, QUORLAN_CURVE_HEADER_FIELDS)
};

/// CurveKnot.
#define QUORLAN_CURVE_KNOT_FIELDS(X) X(double, knotValue, 0, Positional())
struct CurveKnotLayout {
  QUORLAN_LAYOUT(8, QUORLAN_CURVE_KNOT_FIELDS)
};

/// CurveControlPoint: five float64 point values.
#define QUORLAN_CURVE_CONTROL_POINT_FIELDS(X) \
  X(double, pointValue1, 0, Positional())     \
  X(double, pointValue2, 8, Positional())     \
  X(double, pointValue3, 16, Positional())    \
  X(double, pointValue4, 24, Positional())    \
  X(double, pointValue5, 32, Positional())
struct CurveControlPointLayout {
  QUORLAN_LAYOUT(40, QUORLAN_CURVE_CONTROL_POINT_FIELDS)
  static constexpr Field<double> pointValues[5] = {pointValue1, pointValue2, pointValue3, pointValue4, pointValue5};
};

/// CurveControlPointAxis: the five point values and three axis values.
#define QUORLAN_CURVE_CONTROL_POINT_AXIS_FIELDS(X) \
  QUORLAN_CURVE_CONTROL_POINT_FIELDS(X)            \
  X(double, axisValue1, 40, Key("axis", 0))        \
  X(double, axisValue2, 48, Key("axis", 0))        \
  X(double, axisValue3, 56, Key("axis", 1))
struct CurveControlPointAxisLayout {
  QUORLAN_LAYOUT(64, QUORLAN_CURVE_CONTROL_POINT_AXIS_FIELDS)
  static constexpr Field<double> pointValues[5] = {pointValue1, pointValue2, pointValue3, pointValue4, pointValue5};
  static constexpr Field<double> axisValues[3] = {axisValue1, axisValue2, axisValue3};
};

/// StockSetup and StockSetupExtended: the same fields, the file name at
/// another offset. kind: 1 stock, 2 fixture, 3 part; shape: 1 box (two
/// corners), 2 cylinder (origin in the first corner, radius, length), 3 STL file.
#define QUORLAN_STOCK_FIELDS(X)                    \
  X(std::int32_t, kind, 0, Key("kind", 1))         \
  X(std::int32_t, shape, 4, Key("shape", 1))       \
  X(Vector3f, firstCorner, 8, KeyUpTo("values"))   \
  X(Vector3f, secondCorner, 20, KeyUpTo("values")) \
  X(float, radius, 32, Key("radius"))              \
  X(float, length, 36, Key("cylinderlength"))
#define QUORLAN_STOCK_SETUP_FIELDS(X) \
  QUORLAN_STOCK_FIELDS(X)             \
  X(Text<256>, fileName, 40, Key("file"))
struct StockSetupLayout {
  QUORLAN_LAYOUT(296, QUORLAN_STOCK_SETUP_FIELDS)
};

#define QUORLAN_STOCK_SETUP_EXTENDED_FIELDS(X) \
  QUORLAN_STOCK_FIELDS(X)                      \
  X(Text<256>, fileName, 176, Key("file"))
struct StockSetupExtendedLayout {
  QUORLAN_LAYOUT(432, QUORLAN_STOCK_SETUP_EXTENDED_FIELDS)
};

}  // namespace quorlan::inc
