// Thickness, coordinate-system, curve and stock records.

#include "driver/RecordDispatch.h"
#include "driver/RecordValues.h"
#include "inc/LookaheadScans.h"
#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"
#include "writers/auxiliary/CoordinateSystems.h"
#include "writers/auxiliary/NurbsCurves.h"
#include "writers/auxiliary/PartHeader.h"
#include "writers/auxiliary/StockSetup.h"
#include "writers/motion/Geometry.h"

namespace quorlan::driver {

namespace {

void HandleThickness1(Run& run, const IncRecord& record) {
  const auto second = static_cast<float>(inc::ScanThickness(run.reader, inc::type::Thickness2));
  const auto third = static_cast<float>(inc::ScanThickness(run.reader, inc::type::Thickness3));
  writers::WriteThickness(run.out, run.settings().precision, second, third,
                          inc::ThicknessLayout::thickness(record.payload));
}

context::CoordinateFrame FrameOf(inc::Bytes payload, const inc::FrameFields& fields) {
  return {fields.r0(payload), fields.r1(payload), fields.r2(payload), fields.t(payload)};
}

/// The MCS/ block of a frame, which becomes the frame in force. -W writes
/// and keeps its inverse; with -M the frame is written as read and only the
/// kept one is inverted.
void TakeCoordinateSystem(Run& run, const context::CoordinateFrame& frame) {
  const context::ConversionSettings& settings = run.settings();
  const context::CoordinateFrame kept = settings.worldCoordinates ? writers::InvertFrame(frame) : frame;
  const context::CoordinateFrame& written = settings.reverseLcs ? frame : kept;
  writers::WriteCoordinateSystem(run.HoldableOut(), settings.precision, settings.vectorPrecision, written);
  run.state().coordinateFrame = kept;
}

void HandleCoordinateSystem(Run& run, const IncRecord& record) {
  TakeCoordinateSystem(run, FrameOf(record.payload, inc::CoordinateSystemLayout::frame));
}

// A view numbered from kHiddenViewNumber on writes nothing and keeps the frame in force.
void HandleConstructionView(Run& run, const IncRecord& record) {
  using View = inc::ConstructionViewLayout;
  const std::uint16_t number = View::viewNumber(record.payload);
  if (number >= View::kHiddenViewNumber) return;
  const context::CoordinateFrame frame = FrameOf(record.payload, View::viewFrame);
  if (run.settings().cviewInfo)
    writers::WriteViewLines(run.HoldableOut(), writers::ViewDescription{number, View::viewName(record.payload)}, frame,
                            run.settings().vectorPrecision);
  TakeCoordinateSystem(run, frame);
}

void HandleCurveHeader(Run& run, const IncRecord& record) {
  using Header = inc::CurveHeaderLayout;
  const inc::Bytes p = record.payload;
  const writers::CurveHeader header{Header::curveCount1(p), Header::curveCount2(p), Header::curveValue1(p),
                                    Header::curveValue2(p), (Header::curveFlags(p) & 1u) != 0};
  const char* word = record.type == inc::type::MultiAxisCurveHeader ? "NMXCRV/" : "NCURV/";
  writers::WriteCurveHeader(run.out, run.settings().precision, word, header);
}

void HandleCurveKnot(Run& run, const IncRecord& record) {
  writers::WriteKnot(run.out, run.settings().precision, inc::CurveKnotLayout::knotValue(record.payload));
}

writers::ControlPoint PointValues(inc::Bytes payload) {
  writers::ControlPoint point;
  for (std::size_t i = 0; i < point.values.size(); ++i)
    point.values[i] = inc::CurveControlPointLayout::pointValues[i](payload);
  return point;
}

void HandleCurveControlPoint(Run& run, const IncRecord& record) {
  writers::WriteControlPoint(run.out, run.settings().precision, PointValues(record.payload));
}

void HandleCurveControlPointAxis(Run& run, const IncRecord& record) {
  writers::ControlPoint point = PointValues(record.payload);
  for (std::size_t i = 0; i < point.axis.size(); ++i)
    point.axis[i] = inc::CurveControlPointAxisLayout::axisValues[i](record.payload);
  writers::WriteControlPointAxis(run.out, run.settings(), point);
}

// Stock records are read (and length-checked) whether or not -STOCKDEF is
// on; only with it are they decoded and written.
void HandleStockSetup(Run& run, const IncRecord& record) {
  if (!run.settings().stockDefinition) return;
  using Stock = inc::StockSetupLayout;
  const inc::Bytes p = record.payload;
  const Vector3f first = Stock::firstCorner(p);
  const Vector3f second = Stock::secondCorner(p);
  writers::StockSetupRecord stock{
      Stock::kind(p),   Stock::shape(p),  {first.x, first.y, first.z, second.x, second.y, second.z},
      Stock::radius(p), Stock::length(p), {}};
  stock.fileName =
      record.type == inc::type::StockSetupExtended ? inc::StockSetupExtendedLayout::fileName(p) : Stock::fileName(p);
  writers::WriteStockSetup(run.out, run.settings().precision, stock);
}

}  // namespace

void RegisterSetupHandlers(DispatchTable& table) {
  FamilyHandlers<inc::RecordFamily::Setup> handlers(table);
  namespace t = inc::type;
  handlers.Set<t::Thickness1>(&HandleThickness1);
  handlers.Set<t::CoordinateSystem>(&HandleCoordinateSystem);
  handlers.Set<t::ConstructionView>(&HandleConstructionView);
  handlers.Set<t::CurveHeader>(&HandleCurveHeader);
  handlers.Set<t::MultiAxisCurveHeader>(&HandleCurveHeader);
  handlers.Set<t::CurveKnot>(&HandleCurveKnot);
  handlers.Set<t::CurveControlPoint>(&HandleCurveControlPoint);
  handlers.Set<t::CurveControlPointAxis>(&HandleCurveControlPointAxis);
  handlers.Set<t::StockSetup>(&HandleStockSetup);
  handlers.Set<t::StockSetupExtended>(&HandleStockSetup);
}

}  // namespace quorlan::driver
