#pragma once
// Multi-axis moves: a tool-axis turn larger than the angle limit is cut into
// equal steps, each written as its own GOTO/; with the quadrant switch a
// single move that carries the axis across x = 0 or y = 0 gets a QUAD and a
// GOTO/ at the crossing first.

#include <cstdint>

#include "apt/AptStreamOut.h"
#include "context/ConversionContext.h"
#include "context/GeometryTypes.h"
#include "context/MotionModes.h"
#include "writers/motion/AxisInterpolation.h"
#include "writers/motion/LinearMotion.h"

namespace quorlan::writers {

/// Moves from `last` to `target` (normalised in place), stepping by `limitDegrees`.
/// `last` follows the written steps of a subdivided move; its last step is
/// `target` itself, however far the summed steps drifted from it.
void InterpolatedMove(apt::IAptStreamOut& out, context::ConversionContext& context, context::ToolPosition& last,
                      context::ToolPosition& target, double limitDegrees, context::FeedKind kind,
                      SurfaceVectors surfaces, const context::CutterGeometry& cutter);

/// A point-and-axis move: switches the rapid mode and chooses the limit by the move kind.
void MoveWithAxis(apt::IAptStreamOut& out, context::ConversionContext& context, const Vector3f& point,
                  const Vector3f& axis, context::ToolPosition& last, const context::CutterGeometry& cutter,
                  context::FeedKind kind);

}  // namespace quorlan::writers
