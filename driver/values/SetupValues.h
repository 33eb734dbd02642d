#pragma once
// The decoders of the operation, thickness, frame, curve and stock records.

#include <cstdint>

#include "context/GeometryTypes.h"
#include "inc/ByteFields.h"
#include "writers/auxiliary/CoordinateSystems.h"
#include "writers/auxiliary/NurbsCurves.h"
#include "writers/auxiliary/StockSetup.h"

namespace quorlan::driver {

/// Operation: its operation type.
std::int32_t DecodeOperationType(inc::Bytes payload);

/// Thickness1: the thickness.
double DecodeThickness(inc::Bytes payload);

/// CoordinateSystem: the frame.
context::CoordinateFrame DecodeCoordinateSystem(inc::Bytes payload);

/// ConstructionView: the view's number and name, and its frame.
struct ConstructionView {
  writers::ViewDescription view;
  context::CoordinateFrame frame;
  bool hidden = false;  ///< numbered from the first number that is never written
};
ConstructionView DecodeConstructionView(inc::Bytes payload);

/// CurveHeader and MultiAxisCurveHeader.
writers::CurveHeader DecodeCurveHeader(inc::Bytes payload);
/// CurveKnot: the knot value.
double DecodeCurveKnot(inc::Bytes payload);
/// CurveControlPoint, or a CurveControlPointAxis with its axis values.
writers::ControlPoint DecodeControlPoint(inc::Bytes payload, std::uint8_t type);

/// StockSetup and StockSetupExtended.
writers::StockSetupRecord DecodeStockSetup(inc::Bytes payload, std::uint8_t type);

}  // namespace quorlan::driver
