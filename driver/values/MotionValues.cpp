/*
 * Turns the raw payloads of arc, rotary axis and feed records into values through fixed layouts;
 * each result depends on the arguments alone, and no state is kept.
 */
#include "driver/values/MotionValues.h"

#include "inc/MotionRecords.h"

namespace quorlan::driver {
namespace {

// Subtracting from zero matters: 0.0f - 0.0f is 0, while unary minus would give -0; (0, 0, 1)
// becomes (0, 0, -1).
Vector3f Negated(const Vector3f& v) { return {0.0f - v.x, 0.0f - v.y, 0.0f - v.z}; }

}  // namespace

writers::ArcMove DecodeArc(inc::Bytes payload, bool clockwise) {
  using Layout = inc::ArcLayout;
  const Vector3f axis = Layout::arcAxis(payload);
  return {Layout::center(payload), clockwise ? Negated(axis) : axis, Layout::endPoint(payload),
          Layout::arcRadius(payload)};
}

RotaryLine DecodeRotaryAxis(inc::Bytes payload) {
  using Layout = inc::RotaryAxisLayout;
  return {Layout::rotaryKind(payload) == Layout::kDerivesToolAxes, Vector3f::Rounded(Layout::rotaryPoint(payload)),
          Vector3f::Rounded(Layout::rotaryDirection(payload))};
}

float DecodeFeed(inc::Bytes payload) {
  using Layout = inc::FeedLayout;
  return Layout::feed(inc::PaddedLayout<Layout::kBytes>(payload));
}

double DecodeHighFeed(inc::Bytes payload) {
  using Layout = inc::HighFeedLayout;
  return Layout::feed(inc::PaddedLayout<Layout::kBytes>(payload));
}

}  // namespace quorlan::driver
