#pragma once
// Straight moves: GOTO/ in its three forms (point; point and tool axis;
// SRFVCT/ contact point then GOTO/) and the MULTAX/ switch that goes with them.

#include "apt/AptStreamOut.h"
#include "context/ConversionContext.h"
#include "context/GeometryTypes.h"
#include "context/MotionModes.h"

namespace quorlan::writers {

/// Whether a multi-axis move carries its surface vector.
enum class SurfaceVectors { Without, With };

/// MULTAX/ON or MULTAX/OFF when `on` differs from the statement written
/// last, which the state then remembers; answers whether it wrote. While
/// operation text is held back, `out` is the held text.
bool SwitchMultax(apt::IAptStreamOut& out, context::SharedModalState& state, bool on);

/// GOTO/ with the point alone.
void WriteGoto(apt::IAptStreamOut& out, context::ConversionContext& context, const Vector3f& point,
               context::FeedKind kind);
/// GOTO/ with the point and the tool axis.
void WriteGoto(apt::IAptStreamOut& out, context::ConversionContext& context, const Vector3f& point,
               const Vector3f& axis, context::FeedKind kind);
/// SRFVCT/ with the contact point of `cutter` on the surface, then GOTO/ with point and axis.
void WriteGoto(apt::IAptStreamOut& out, context::ConversionContext& context, const Vector3f& point,
               const Vector3f& axis, const Vector3f& surface, const context::CutterGeometry& cutter,
               context::FeedKind kind);
/// A whole tool position: point and axis, and the surface vector when asked.
void WriteGoto(apt::IAptStreamOut& out, context::ConversionContext& context, const context::ToolPosition& position,
               SurfaceVectors surfaces, const context::CutterGeometry& cutter, context::FeedKind kind);

/// GOTO/ of a move that carries no axis of its own (arc end points, cycle
/// points): with the default tool axis while tool-axis vectors are written,
/// else the point alone.
void WriteMoveGoto(apt::IAptStreamOut& out, context::ConversionContext& context, const Vector3f& point,
                   context::FeedKind kind);

/// Where a cutter with axis `axis` at `point` touches a surface with normal
/// `surface` (double precision; torus cutters measured from their tip when
/// the control point is set).
Vector3 SurfaceContactPoint(const Vector3f& point, const Vector3f& axis, const Vector3f& surface,
                            const context::CutterGeometry& cutter);

}  // namespace quorlan::writers
