#pragma once
// Straight moves: GOTO/ in its three forms (point; point and tool axis;
// SRFVCT/ contact point then GOTO/) and the MULTAX/ switch that goes with them.

#include <cstdint>
#include <string>

#include "context/GeometryTypes.h"
#include "driver/ConversionContext.h"

/// cutter may be null; axis and surface may be null (absent).
void WriteGoto(ConversionContext& context, const Vector3f& point, const Vector3f* axis, const Vector3f* surface,
               const ToolRecord* cutter, int moveKind);

/// The tool axis a move carries: the default tool axis while tool-axis
/// vectors are written, else none.
const Vector3f* MoveAxis(ConversionContext& context);

/// Writes MULTAX/ON or MULTAX/OFF when `on` differs from the state; answers
/// whether it wrote. The state itself is left to the caller.
bool SwitchMultax(ConversionContext& context, bool on);

/// The held-back form: appends "MULTAX/ON" or "MULTAX/OFF" and a line feed to
/// `text` instead of writing; same test, same answer.
bool AppendMultax(std::string& text, bool on, std::int32_t multaxState);

/// SwitchMultax and, when it wrote, the new state.
void UpdateMultax(ConversionContext& context, bool on);

/// Where a cutter with axis `axis` at `point` touches a surface with normal
/// `surface` (double precision; torus cutters measured from their tip when
/// the control point is set).
Vector3 SurfaceContactPoint(const Vector3f& point, const Vector3f& axis, const Vector3f& surface,
                            const ToolRecord& cutter);
