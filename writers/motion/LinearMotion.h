#pragma once
// Straight moves: GOTO/ in its three forms and the MULTAX/ switch that goes
// with them.

#include "driver/ConversionContext.h"
#include "writers/motion/GeometryTypes.h"

/// cutter may be null; axis and surface may be null (absent).
void WriteGoto(ConversionContext& context, const Vector3f& point, const Vector3f* axis, const Vector3f* surface,
               const ToolRecord* cutter, int moveKind);

/// The tool axis a move carries: the default tool axis while tool-axis
/// vectors are written, else none.
const Vector3f* MoveAxis(ConversionContext& context);

/// MULTAX/ON (on = true) or MULTAX/OFF when the state changes.
void SwitchMultax(ConversionContext& context, bool on);
