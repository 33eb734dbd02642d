#include "writers/motion/Circle.h"

#include "writers/motion/FeedStatements.h"
#include "writers/motion/Geometry.h"
#include "writers/motion/LinearMotion.h"
#include "writers/motion/MotionText.h"

void WriteCircle(ConversionContext& context, ArcRecord& arc, bool feedMove) {
  const ConversionSettings& settings = context.settings;
  UpdateMultax(context, settings.toolAxisVectors);
  WriteMoveFeed(context, feedMove ? kMoveCutting : kMovePlunge);
  if (settings.worldCoordinates) {
    arc.center = ApplyFrameInverse(arc.center, context.state.coordinateFrame, kPointTransform);
    arc.arcAxis = ApplyFrameInverse(arc.arcAxis, context.state.coordinateFrame, kDirectionTransform);
  }
  SwitchRapidMode(context, kRapidModeFeed);
  quorlan::AptStreamOut& out = context.out;
  out.Append("CIRCLE/");
  motiontext::AppendTriple(out, arc.center, settings.precision);
  out.Append(",");
  motiontext::AppendTriple(out, arc.arcAxis, settings.vectorPrecision);
  out.Append(",");
  motiontext::AppendNumber(out, arc.arcRadius, settings.precision);
  out.EndStatement(false);
}
