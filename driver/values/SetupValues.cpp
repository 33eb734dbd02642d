/*
 * Reads setup records field by field through their layouts and returns plain values, with no state
 * between calls. Both frame decoders share one helper. Where one decoder serves two record types,
 * the caller's type byte selects the richer form, and any other value reads as the plain one.
 */
#include "driver/values/SetupValues.h"

#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"

namespace quorlan::driver {
namespace {

context::CoordinateFrame FrameOf(inc::Bytes payload, const inc::FrameFields& fields) {
  return {fields.r0(payload), fields.r1(payload), fields.r2(payload), fields.t(payload)};
}

}  // namespace

std::int32_t DecodeOperationType(inc::Bytes payload) { return inc::OperationLayout::operationType(payload); }

double DecodeThickness(inc::Bytes payload) { return inc::ThicknessLayout::thickness(payload); }

context::CoordinateFrame DecodeCoordinateSystem(inc::Bytes payload) {
  return FrameOf(payload, inc::CoordinateSystemLayout::frame);
}

ConstructionView DecodeConstructionView(inc::Bytes payload) {
  using View = inc::ConstructionViewLayout;
  const std::uint16_t number = View::viewNumber(payload);
  // The bound is inclusive: a view numbered exactly kHiddenViewNumber is already hidden, yet its
  // name and frame are still decoded.
  return {{number, View::viewName(payload)}, FrameOf(payload, View::viewFrame), number >= View::kHiddenViewNumber};
}

writers::CurveHeader DecodeCurveHeader(inc::Bytes payload) {
  using Header = inc::CurveHeaderLayout;
  // Only bit 0 of the flags counts here: 3 gives true, 2 gives false.
  return {Header::curveCount1(payload), Header::curveCount2(payload), Header::curveValue1(payload),
          Header::curveValue2(payload), (Header::curveFlags(payload) & 1u) != 0};
}

double DecodeCurveKnot(inc::Bytes payload) { return inc::CurveKnotLayout::knotValue(payload); }

writers::ControlPoint DecodeControlPoint(inc::Bytes payload, std::uint8_t recordType) {
  writers::ControlPoint point;
  for (std::size_t i = 0; i < point.values.size(); ++i)
    point.values[i] = inc::CurveControlPointLayout::pointValues[i](payload);
  // A plain record skips this loop, so its axis keeps the values a fresh ControlPoint starts with.
  if (recordType == inc::type::CurveControlPointAxis)
    for (std::size_t i = 0; i < point.axis.size(); ++i)
      point.axis[i] = inc::CurveControlPointAxisLayout::axisValues[i](payload);
  return point;
}

writers::StockSetupRecord DecodeStockSetup(inc::Bytes payload, std::uint8_t recordType) {
  using Stock = inc::StockSetupLayout;
  const Vector3f first = Stock::firstCorner(payload);
  const Vector3f second = Stock::secondCorner(payload);
  // Both record types read everything but the file name through StockSetupLayout, so the extended
  // layout must keep those fields in the same places.
  return {Stock::kind(payload),
          Stock::shape(payload),
          {first.x, first.y, first.z, second.x, second.y, second.z},
          Stock::radius(payload),
          Stock::length(payload),
          recordType == inc::type::StockSetupExtended ? inc::StockSetupExtendedLayout::fileName(payload)
                                                      : Stock::fileName(payload)};
}

}  // namespace quorlan::driver
