#pragma once
// Multi-axis moves: a tool-axis turn larger than the angle limit is cut into
// equal steps, each written as its own GOTO/; with the quadrant switch a
// single move that carries the axis across x = 0 or y = 0 gets a QUAD and a
// GOTO/ at the crossing first.

#include <cstdint>

#include "apt/AptStreamOut.h"
#include "context/ConversionContext.h"
#include "context/GeometryTypes.h"
#include "context/MoveKind.h"
#include "writers/motion/LinearMotion.h"

/// ceil(angle between the axes / limit); parallel or zero axes give 0, a
/// limit of 0 or less gives 1 or less, a count no int32 holds INT32_MIN.
std::int32_t StepCount(const Vector3f& from, const Vector3f& to, double limitDegrees);

/// The unit axis from the rotary line to `point`.
Vector3f RotaryAxisAt(const SharedModalState& state, const Vector3f& point);

/// The position at parameter t between `from` and `to` (axis and surface normalised).
ToolPosition Interpolate(const SharedModalState& state, const ToolPosition& from, const ToolPosition& to, double t);

/// Moves from `last` to `target` (normalised in place), stepping by `limitDegrees`.
/// `last` follows the written steps of a subdivided move.
void InterpolatedMove(quorlan::IAptStreamOut& out, ConversionContext& context, ToolPosition& last, ToolPosition& target,
                      double limitDegrees, MoveKind kind, SurfaceVectors surfaces, const CutterGeometry& cutter);

/// A point-and-axis move: switches the rapid mode and chooses the limit by the move kind.
void MoveWithAxis(quorlan::IAptStreamOut& out, ConversionContext& context, const Vector3f& point, const Vector3f& axis,
                  ToolPosition& last, const CutterGeometry& cutter, MoveKind kind);
