#pragma once
// Circular moves: CIRCLE/ with its preparations. The GOTO/ to the end point
// follows from the caller.

#include "apt/AptStreamOut.h"
#include "context/ConversionContext.h"
#include "context/GeometryTypes.h"
#include "context/MotionModes.h"

namespace quorlan::writers {

struct ArcMove {
  Vector3f center;
  Vector3f arcAxis;  ///< already negated for clockwise arcs
  Vector3f endPoint;
  float arcRadius = 0;
};

/// Writes MULTAX/ and the feed (cutting or plunge) as needed, then CIRCLE/.
/// Under world coordinates `arc`'s centre and axis are replaced by their
/// frame values.
void WriteCircle(apt::IAptStreamOut& out, context::ConversionContext& context, ArcMove& arc, context::FeedKind feed);

}  // namespace quorlan::writers
