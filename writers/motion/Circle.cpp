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
  motiontext::StatementText s;
  s << "CIRCLE/";
  s.Triple(arc.center, settings.precision);
  s.Comma();
  s.Triple(arc.arcAxis, settings.vectorPrecision);
  s.Comma();
  s.Number(arc.arcRadius, settings.precision);
  s.WriteTo(context.out);
}
