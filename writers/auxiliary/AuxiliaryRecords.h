#pragma once
// The payloads of the setup, frame and curve records, decoded field by field
// from their offsets. The dispatch loop has already checked each payload's
// length; a shorter span still decodes safely (missing fields read as zero).

#include <array>
#include <cstdint>
#include <string>

#include "context/GeometryTypes.h"
#include "inc/ByteFields.h"

/// CoordinateSystem (206) and the frame part of ConstructionView (208):
/// twelve float64, rows R0, R1, R2 then the origin T.
CoordinateFrame DecodeFrame(inc::Bytes payload, std::size_t offset = 0);

struct ConstructionViewRecord {
  std::string name;          ///< up to 30 bytes, ending at the first NUL
  std::uint16_t number = 0;  ///< 32767 and above: a hidden view
  CoordinateFrame frame;
};
ConstructionViewRecord DecodeConstructionView(inc::Bytes payload);

/// CurveHeader (20) and MultiAxisCurveHeader (120).
struct CurveHeaderRecord {
  std::uint16_t count1 = 0;
  std::uint16_t count2 = 0;
  double value1 = 0;
  double value2 = 0;
  std::uint16_t flags = 0;  ///< bit 0: rational
};
CurveHeaderRecord DecodeCurveHeader(inc::Bytes payload);

/// CurveControlPoint (22) and CurveControlPointAxis (122); the axis stays
/// zero for the plain control point.
struct ControlPointRecord {
  std::array<double, 5> values{};
  std::array<double, 3> axis{};
};
ControlPointRecord DecodeControlPoint(inc::Bytes payload, bool withAxis);

/// StockSetup (230) and StockSetupExtended (239): the same fields, the file
/// name at another offset.
struct StockSetupRecord {
  std::int32_t kind = 0;   ///< 1 stock, 2 fixture, 3 part
  std::int32_t shape = 0;  ///< 1 box, 2 cylinder, 3 STL file
  std::array<float, 6> values{};
  float radius = 0;
  float length = 0;
  std::string fileName;  ///< up to 256 bytes, ending at the first NUL
};
StockSetupRecord DecodeStockSetup(inc::Bytes payload, bool extended);
