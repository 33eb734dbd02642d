#pragma once
// The decoders of the move records: the point, the tool position and the
// arc each shape carries, the rotary axis line and the feed values. Inline:
// they run for nearly every record of a toolpath.

#include <cstdint>

#include "base/Vector3.h"
#include "context/GeometryTypes.h"
#include "inc/ByteFields.h"
#include "inc/MotionRecords.h"
#include "writers/motion/Circle.h"

namespace quorlan::driver {

/// A point and one vector: RapidPointNormal and its kin carry the surface
/// vector, RapidPointAxis and its kin the tool axis.
struct PointAndVector {
  Vector3f point;
  Vector3f vector;
};

/// RapidPoint, FeedPoint, PlungePoint and the CUTCOM/ point records.
inline Vector3f DecodePoint(inc::Bytes payload) { return inc::PointLayout::point(payload); }

/// RapidPointNormal, FeedPointNormal, PlungePointNormal: the point and the surface vector.
inline PointAndVector DecodePointNormal(inc::Bytes payload) {
  using Layout = inc::PointNormalLayout;
  return {Layout::point(payload), Layout::surface(payload)};
}

/// RapidPointAxis, FeedPointAxis, PlungePointAxis and the CUTCOM/ axis records: the point and the tool axis.
inline PointAndVector DecodePointAxis(inc::Bytes payload) {
  using Layout = inc::PointAxisLayout;
  return {Layout::point(payload), Layout::axis(payload)};
}

/// RapidPointAxisNormal, FeedPointAxisNormal, PlungePointAxisNormal: a whole tool position.
inline context::ToolPosition DecodePointAxisNormal(inc::Bytes payload) {
  using Layout = inc::PointAxisNormalLayout;
  return {Layout::point(payload), Layout::axis(payload), Layout::surface(payload)};
}

/// ArcCW, ArcCCW, PlungeArcCW, PlungeArcCCW with the axis of their own sense:
/// the clockwise records store the counter-clockwise one, which is negated
/// here (a zero component stays 0, not -0, so it prints as 0).
writers::ArcMove DecodeArc(inc::Bytes payload, bool clockwise);

/// The line a RotaryAxis record gives, narrowed to single precision as the
/// modal state keeps it.
struct RotaryLine {
  bool derivesToolAxes = false;  ///< the tool axes come from this line
  Vector3f point;
  Vector3f direction;
};
RotaryLine DecodeRotaryAxis(inc::Bytes payload);

/// CuttingFeed and PlungeFeed; also a feed that follows a tool change with
/// another length than its layout (a shorter one reads as zeros).
float DecodeFeed(inc::Bytes payload);
/// HighFeed, the same way.
double DecodeHighFeed(inc::Bytes payload);

}  // namespace quorlan::driver
