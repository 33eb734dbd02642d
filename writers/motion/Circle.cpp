/*
 * Writes a CIRCLE/ statement after bringing the output to the modes and feed the arc needs. Those
 * steps can write lines of their own, so they must come before the circle they apply to.
 */
#include "writers/motion/Circle.h"

#include "apt/Statement.h"
#include "writers/motion/FeedStatements.h"
#include "writers/motion/Geometry.h"
#include "writers/motion/LinearMotion.h"

namespace quorlan::writers {

void WriteCircle(apt::IAptStreamOut& out, context::ConversionContext& context, ArcMove& arc, context::FeedKind feed) {
  const context::ConversionSettings& settings = context.settings;
  SwitchMultax(out, context.state, settings.toolAxisVectors);
  WriteMoveFeed(out, context, feed);
  if (settings.worldCoordinates) {
    // The centre is a position and the axis a direction, so only the centre takes the frame's
    // offset.
    arc.center = ApplyFrameInverse(arc.center, context.state.coordinateFrame, kPointTransform);
    arc.arcAxis = ApplyFrameInverse(arc.arcAxis, context.state.coordinateFrame, kDirectionTransform);
  }
  SwitchRapidMode(out, context, context::RapidMode::Feed);
  apt::Statement s(settings.precision);
  s << "CIRCLE/";
  s.Triple(arc.center) << ',';
  s.precision(settings.vectorPrecision).Triple(arc.arcAxis) << ',';
  // Set back here, or the radius would print with the vector precision.
  s.precision(settings.precision) << apt::TrimmedFloat{arc.arcRadius};
  out.Write(s);
}

}  // namespace quorlan::writers
