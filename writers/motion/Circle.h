#pragma once
// Circular moves: CIRCLE/ with its preparations. The GOTO/ to the end point
// follows from the caller.

#include "context/GeometryTypes.h"
#include "driver/ConversionContext.h"

struct ArcRecord {
  Vector3f center;
  Vector3f arcAxis;  ///< already negated for clockwise arcs
  Vector3f endPoint;
  float arcRadius = 0;
};

/// Writes MULTAX/ and the feed as needed, then CIRCLE/. Under world
/// coordinates `arc`'s centre and axis are replaced by their frame values.
void WriteCircle(ConversionContext& context, ArcRecord& arc, bool feedMove);
