#pragma once
// Crossings of the tool axis through the planes x = 0 and y = 0 (-X). A
// single move is looked at in two halves: start to half-way, where the
// start's component is tested for lying on the plane, and half-way to end,
// where the end's is.

#include "apt/AptStreamOut.h"
#include "context/ConversionContext.h"
#include "context/GeometryTypes.h"
#include "context/MotionModes.h"
#include "writers/motion/LinearMotion.h"

namespace quorlan::writers {

/// How close to zero an axis component counts as on the plane.
inline constexpr float kQuadrantTolerance = 5e-7f;

enum class QuadrantHalf { First, Second };
enum class AxisComponent { X = 0, Y = 1 };

/// Whether `component` changes sign from a to b within `half`. In the second
/// half, an end that lies on the plane, coming from off it, writes QUAD alone
/// and answers false.
bool CrossesQuadrant(apt::IAptStreamOut& out, AxisComponent component, const Vector3f& a, const Vector3f& b,
                     QuadrantHalf half);

/// Writes QUAD and a GOTO/ at the first crossing between `from` and `to`
/// (x before y); answers whether it did.
/// @throw context::InvalidValueError when the found position is off the plane.
bool QuadrantCrossing(apt::IAptStreamOut& out, context::ConversionContext& context, const context::ToolPosition& from,
                      const context::ToolPosition& to, QuadrantHalf half, SurfaceVectors surfaces,
                      const context::CutterGeometry& cutter, context::FeedKind kind);

}  // namespace quorlan::writers
