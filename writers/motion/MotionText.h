#pragma once
// Moves are the bulk of every output file, so their statements are composed
// straight into the stream's pending statement: no text object per move.

#include <string_view>

#include "apt/AptStreamOut.h"
#include "writers/motion/GeometryTypes.h"

namespace motiontext {

/// Appends `value` in the trimmed fixed format with `precision` decimals.
void AppendNumber(quorlan::AptStreamOut& out, double value, int precision);

/// Appends "x,y,z" at `precision`.
void AppendTriple(quorlan::AptStreamOut& out, const Vector3f& v, int precision);

}  // namespace motiontext
