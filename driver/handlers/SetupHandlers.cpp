// Thickness, coordinate-system, curve and stock records.

#include "driver/RecordDispatch.h"
#include "inc/LookaheadScans.h"
#include "inc/RecordTypes.h"
#include "writers/auxiliary/AuxiliaryRecords.h"
#include "writers/auxiliary/CoordinateSystems.h"
#include "writers/auxiliary/NurbsCurves.h"
#include "writers/auxiliary/PartHeader.h"
#include "writers/auxiliary/StockSetup.h"

namespace {

void HandleThickness1(RunState& run, const IncRecord& record) {
  const auto second = static_cast<float>(inc::ScanThickness(run.reader(), inc::type::Thickness2));
  const auto third = static_cast<float>(inc::ScanThickness(run.reader(), inc::type::Thickness3));
  WriteThickness(run.out(), run.settings().precision, second, third, inc::F64(record.payload, 0));
}

/// While operation text is held back, frame lines join it instead of the output.
FrameLineTarget FrameTarget(RunState& run) {
  return {run.out(), run.loop.deferOperationText, &run.loop.pendingOperationText};
}

void HandleCoordinateSystem(RunState& run, const IncRecord& record) {
  CoordinateFrame frame = DecodeFrame(record.payload);
  WriteCoordinateSystem(run.context, frame, false, nullptr, FrameTarget(run));
}

void HandleConstructionView(RunState& run, const IncRecord& record) {
  ConstructionViewRecord view = DecodeConstructionView(record.payload);
  const ViewDescription description{view.number, std::move(view.name)};
  WriteCoordinateSystem(run.context, view.frame, view.number >= kHiddenViewNumber, &description, FrameTarget(run));
}

void HandleCurveHeader(RunState& run, const IncRecord& record) {
  const char* word = record.type == inc::type::MultiAxisCurveHeader ? "NMXCRV/" : "NCURV/";
  WriteCurveHeader(run.out(), run.settings().precision, word, DecodeCurveHeader(record.payload));
}

void HandleCurveKnot(RunState& run, const IncRecord& record) {
  WriteKnot(run.out(), run.settings().precision, inc::F64(record.payload, 0));
}

void HandleCurveControlPoint(RunState& run, const IncRecord& record) {
  WriteControlPoint(run.out(), run.settings().precision, DecodeControlPoint(record.payload, false));
}

void HandleCurveControlPointAxis(RunState& run, const IncRecord& record) {
  WriteControlPointAxis(run.out(), run.settings(), DecodeControlPoint(record.payload, true));
}

// Stock records are read (and length-checked) whether or not -STOCKDEF is
// on; only with it are they decoded and written.
void HandleStockSetup(RunState& run, const IncRecord& record) {
  if (!run.settings().stockDefinition) return;
  const bool extended = record.type == inc::type::StockSetupExtended;
  WriteStockSetup(run.out(), run.settings().precision, DecodeStockSetup(record.payload, extended));
}

}  // namespace

void RegisterSetupHandlers(DispatchTable& table) {
  table.Set(inc::type::Thickness1, &HandleThickness1);
  table.Set(inc::type::CoordinateSystem, &HandleCoordinateSystem);
  table.Set(inc::type::ConstructionView, &HandleConstructionView);
  table.Set(inc::type::CurveHeader, &HandleCurveHeader);
  table.Set(inc::type::MultiAxisCurveHeader, &HandleCurveHeader);
  table.Set(inc::type::CurveKnot, &HandleCurveKnot);
  table.Set(inc::type::CurveControlPoint, &HandleCurveControlPoint);
  table.Set(inc::type::CurveControlPointAxis, &HandleCurveControlPointAxis);
  table.Set(inc::type::StockSetup, &HandleStockSetup);
  table.Set(inc::type::StockSetupExtended, &HandleStockSetup);
}
