// Thickness, coordinate-system, curve and stock records.

#include "driver/RecordDispatch.h"
#include "driver/values/SetupValues.h"
#include "inc/LookaheadScans.h"
#include "inc/RecordTypes.h"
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
  writers::WriteThickness(run.out, run.settings().precision, second, third, DecodeThickness(record.payload));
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
  TakeCoordinateSystem(run, DecodeCoordinateSystem(record.payload));
}

// A hidden view writes nothing and keeps the frame in force.
void HandleConstructionView(Run& run, const IncRecord& record) {
  const ConstructionView view = DecodeConstructionView(record.payload);
  if (view.hidden) return;
  if (run.settings().cviewInfo)
    writers::WriteViewLines(run.HoldableOut(), view.view, view.frame, run.settings().vectorPrecision);
  TakeCoordinateSystem(run, view.frame);
}

void HandleCurveHeader(Run& run, const IncRecord& record) {
  const char* word = record.type == inc::type::MultiAxisCurveHeader ? "NMXCRV/" : "NCURV/";
  writers::WriteCurveHeader(run.out, run.settings().precision, word, DecodeCurveHeader(record.payload));
}

void HandleCurveKnot(Run& run, const IncRecord& record) {
  writers::WriteKnot(run.out, run.settings().precision, DecodeCurveKnot(record.payload));
}

void HandleCurveControlPoint(Run& run, const IncRecord& record) {
  writers::WriteControlPoint(run.out, run.settings().precision, DecodeControlPoint(record.payload, record.type));
}

void HandleCurveControlPointAxis(Run& run, const IncRecord& record) {
  writers::WriteControlPointAxis(run.out, run.settings(), DecodeControlPoint(record.payload, record.type));
}

// Stock records are read (and length-checked) whether or not -STOCKDEF is
// on; only with it are they decoded and written.
void HandleStockSetup(Run& run, const IncRecord& record) {
  if (!run.settings().stockDefinition) return;
  writers::WriteStockSetup(run.out, run.settings().precision, DecodeStockSetup(record.payload, record.type));
}

}  // namespace

// Curve headers and stock setups each bind two types to one handler, which looks at record.type to
// tell them apart. Thickness1 is the entry for the whole thickness statement.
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
