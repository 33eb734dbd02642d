/*
 * Copies the fields of a record payload into the plain structs the writers take. The layout types
 * say where each field sits, so no byte offset appears here. The functions do not call each other
 * and keep no state. Payload length is not tested here, so a payload has to be framed before it is
 * passed in.
 */
#include "driver/RecordValues.h"

#include "inc/MotionRecords.h"
#include "inc/SetupRecords.h"
#include "inc/ToolRecords.h"

namespace quorlan::driver {

writers::MillingTool DecodeMillingTool(inc::Bytes tool) {
  using T = inc::MillToolLayout;
  // Designated initializers must follow the declaration order of the struct's members, here and in
  // the functions below; a new field has to go in at its matching place.
  return {.kind = T::toolKind(tool),
          .libraryNumber = T::libraryNumber(tool),
          .description = T::description(tool),
          .material = T::material(tool),
          .controlPoint = T::controlPoint(tool),
          .fluteCount = T::fluteCount(tool),
          .cornerRadius = T::cornerRadius(tool),
          .radius = T::radius(tool),
          .clearRadius = T::clearRadius(tool),
          .tipAngle = T::tipAngle(tool),
          .taperAngle = T::taperAngle(tool),
          .height = T::height(tool)};
}

writers::LatheTool DecodeLatheTool(inc::Bytes tool) {
  using L = inc::LatheToolLayout;
  // The clearance is filled in only when the form code equals kFormWithClearance. Otherwise it
  // stays empty, which keeps "no clearance" apart from a stored clearance of 0.
  return {.kind = L::toolKind(tool),
          .libraryNumber = L::libraryNumber(tool),
          .description = L::description(tool),
          .material = L::material(tool),
          .controlPoint = L::controlPoint(tool),
          .orientation = L::orientation(tool),
          .tipRadius = L::tipRadius(tool),
          .width = L::width(tool),
          .rearValue = L::rearValue(tool),
          .frontValue = L::frontValue(tool),
          .clearance = L::formCode(tool) == L::kFormWithClearance ? std::optional(L::clearance(tool)) : std::nullopt};
}

writers::NextToolChange DecodeNextToolChange(inc::Bytes change) {
  using C = inc::ToolChangeLayout;
  // Any nonzero flip value counts as flipped, not just 1.
  return {.toolNumber = C::toolNumber(change), .flipped = C::flip(change) != 0};
}

writers::ThreadCycle DecodeThreadCycle(inc::Bytes payload, const inc::ThreadPoints& points) {
  using T = inc::ThreadCycleLayout;
  // Bit 1 of the flags: an inside thread; the hand turns with it.
  const std::uint16_t flags = T::threadFlags(payload);
  // Only the two lowest bits matter here. Flags 0 give a right-hand outside thread, 1 a left-hand
  // outside one, 2 (bit0 false, bit1 true) a left-hand inside one, and 3 a right-hand inside one,
  // because equal bits cancel out.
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

writers::WireSettings DecodeWireSettings(inc::Bytes payload) {
  using W = inc::WireSettingsLayout;
  return {.power1 = W::power1(payload),
          .power2 = W::power2(payload),
          .taper = W::wireTaper(payload),
          .spark = W::spark(payload),
          .wireOn = W::wireOn(payload)};
}

writers::TurningCycleData DecodeTurningCycleData(inc::Bytes payload) {
  using D = inc::TurningCycleDataLayout;
  // No range is checked and no value depends on another, so pass counts, angles and feeds reach
  // the writer just as the layout yields them.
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
