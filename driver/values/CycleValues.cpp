#include "driver/values/CycleValues.h"

#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"

namespace quorlan::driver {

writers::CycleParameters DecodeCycleParameters(inc::Bytes payload, bool extended) {
  using P = inc::CycleParametersLayout;
  writers::CycleParameters p;
  p.cycleCode = P::cycleCode(payload);
  p.dwell = P::dwell(payload);
  p.feed = P::feed(payload);
  p.increment = P::increment(payload);
  p.orientAngle = P::orientAngle(payload);
  p.retract = P::retract(payload);
  p.rapidTo = P::rapidTo(payload);
  if (extended) p.pullBack = inc::CycleParametersExtendedLayout::pullBack(payload);
  return p;
}

CyclePoint DecodeCyclePoint(inc::Bytes payload, std::uint8_t recordType) {
  using Point = inc::CyclePointLayout;
  using WithAxis = inc::CyclePointAxisLayout;
  static_assert(Point::point.offset == WithAxis::point.offset && Point::feedTo.offset == WithAxis::feedTo.offset);
  CyclePoint decoded{Point::point(payload), Point::feedTo(payload), std::nullopt};
  if (recordType == inc::type::CyclePointAxis) decoded.axis = WithAxis::axis(payload);
  return decoded;
}

writers::ThreadCycle DecodeThreadCycle(inc::Bytes payload, const inc::ThreadPoints& points) {
  using T = inc::ThreadCycleLayout;
  // Bit 1 of the flags: an inside thread; the hand turns with it.
  const std::uint16_t flags = T::threadFlags(payload);
  const bool bit0 = (flags & 1) != 0;
  const bool bit1 = (flags & 2) != 0;
  return {.leftHand = bit0 != bit1,
          .inward = bit1,
          .depth = T::threadDepth(payload),
          .increment1 = T::increment1(payload),
          .increment2 = T::increment2(payload),
          .threadsPerUnit = T::threadsPerUnit(payload),
          .infeedAngle = T::infeedAngle(payload),
          .repeatCount = T::repeatCount(payload),
          .startCount = T::startCount(payload),
          .pullBack1 = T::pullBack1(payload),
          .pullBack2 = T::pullBack2(payload),
          .first = points.first,
          .last = points.last};
}

writers::TurningCycleData DecodeTurningCycleData(inc::Bytes payload) {
  using D = inc::TurningCycleDataLayout;
  return {.depth1 = D::depth1(payload),
          .depth2 = D::depth2(payload),
          .turnFeed = D::turnFeed(payload),
          .retractPlane = D::retractPlane(payload),
          .rapidPlane = D::rapidPlane(payload),
          .safeClearance = D::safeClearance(payload),
          .stock1 = D::stock1(payload),
          .stock2 = D::stock2(payload),
          .cutAngle = D::cutAngle(payload),
          .retractAngle = D::retractAngle(payload),
          .leadInAngle = D::leadInAngle(payload),
          .leadInLength = D::leadInLength(payload),
          .leadOutAngle = D::leadOutAngle(payload),
          .leadOutLength = D::leadOutLength(payload),
          .turnPlungeFeed = D::turnPlungeFeed(payload),
          .finishPasses = D::finishPasses(payload),
          .springPasses = D::springPasses(payload)};
}

}  // namespace quorlan::driver
