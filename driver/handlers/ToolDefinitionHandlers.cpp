// Tool definitions: milling (MillToolShort, ToolDefinition,
// SimpleToolDefinition) and lathe (LatheToolShort, LatheToolDefinition).
// Each refreshes the units when it differs from the tool in use, writes its
// statements and becomes the current tool.

#include "driver/RecordDispatch.h"
#include "driver/values/ToolValues.h"
#include "inc/LookaheadScans.h"
#include "inc/RecordTypes.h"
#include "inc/ToolRecords.h"
#include "writers/tools/LatheTool.h"
#include "writers/tools/MillingCutter.h"
#include "writers/tools/ToolInfoLines.h"

namespace quorlan::driver {

namespace {

namespace type = inc::type;

/// The tool the record defines, from the tool in use before it.
CurrentTool Defined(const Run& run, const IncRecord& record) {
  return DefinedTool(record.payload, record.type, run.loop.currentTool.value_or(CurrentTool{}));
}

/// A definition that differs from the tool in use (its kind or its library
/// number) refreshes the units from the next tool change.
void RefreshUnits(Run& run, const CurrentTool& defined) {
  const std::optional<CurrentTool>& current = run.loop.currentTool;
  const bool differs = !current || defined.kind != current->kind || defined.libraryNumber != current->libraryNumber;
  if (!differs) return;
  if (auto units = inc::ScanPartText(run.reader).units) run.state().units = *units;
}

/// The TOOLNO/ forms print the number of the next ToolChange; without a later
/// one the one found before stays.
void LookAheadForToolChange(Run& run) {
  if (auto next = inc::FindNextToolChange(run.reader)) run.loop.nextToolChange = ToolNumberOf(*next);
}

/// Drilling tools are written without a corner radius.
double CutterCorner(std::int32_t toolKind, double cornerRadius) {
  // A drill with a corner radius of 2 is given 0; for a milling tool the 2 is passed on.
  return static_cast<inc::ToolKind>(toolKind) == inc::ToolKind::Drilling ? 0.0 : cornerRadius;
}

writers::ToolNumberShape ShapeOf(std::int32_t toolKind) {
  switch (static_cast<inc::ToolKind>(toolKind)) {
    case inc::ToolKind::Drilling: return writers::ToolNumberShape::Drilling;
    case inc::ToolKind::TurretTool: return writers::ToolNumberShape::Turret;
    default: return writers::ToolNumberShape::Milling;
  }
}

/// CUTTER/, the print block or the TOOLNO/ form of a ToolDefinition.
void WriteToolDefinition(Run& run, const writers::MillTool& tool) {
  const context::ConversionSettings& settings = run.settings();
  const double corner = CutterCorner(tool.kind, tool.cornerRadius);
  if (settings.toolNumberFormat)
    writers::WriteToolNumberForm(run.out, settings.precision, tool, ShapeOf(tool.kind), run.loop.nextToolChange);
  else if (settings.toolInfo)
    writers::WriteToolPrintLines(run.out, settings.precision, tool, corner);
  else
    writers::WriteCutter(run.out, settings.precision, tool.radius, corner);
}

/// The tool information of a SimpleToolDefinition: the short TOOLNO/ form
/// with -TOOLINFO, else (with -TOOLNO) its print lines.
void WriteSimpleToolInformation(Run& run, const writers::MillTool& tool) {
  if (run.settings().toolInfo)
    writers::WriteSimpleToolNumberForm(run.out, tool, run.loop.nextToolChange);
  else
    writers::WriteSimpleToolPrintLines(run.out, tool);
}

void HandleMillingToolDefinition(Run& run, const IncRecord& record) {
  const CurrentTool defined = Defined(run, record);
  RefreshUnits(run, defined);
  if (run.loop.deferOperationText)
    run.loop.pendingOperationText.ForEachPiece([&](std::string_view text) { run.out.WriteRaw(text); });
  const context::ConversionSettings& settings = run.settings();
  switch (record.type) {
    case type::MillToolShort: {
      const ShortToolDefinition tool = DecodeShortToolDefinition(record.payload, record.type);
      if (settings.WritesToolInformation()) writers::WriteToolNumbers(run.out, tool.libraryNumber, tool.toolKind);
      writers::WriteCutter(run.out, settings.precision, tool.cutterRadius,
                           CutterCorner(tool.toolKind, tool.cornerRadius));
      break;
    }
    case type::ToolDefinition:
      LookAheadForToolChange(run);
      WriteToolDefinition(run, DecodeMillTool(record.payload));
      break;
    default: {  // SimpleToolDefinition
      const writers::MillTool tool = DecodeMillTool(record.payload);
      if (settings.WritesToolInformation()) {
        LookAheadForToolChange(run);
        WriteSimpleToolInformation(run, tool);
      }
      writers::WriteCutter(run.out, settings.precision, tool.radius, tool.cornerRadius);
      break;
    }
  }
  run.loop.currentTool = defined;
}

// Unlike the milling definitions, lathe definitions leave held-back text alone.
void HandleLatheToolDefinition(Run& run, const IncRecord& record) {
  const CurrentTool defined = Defined(run, record);
  RefreshUnits(run, defined);
  const context::ConversionSettings& settings = run.settings();
  if (record.type == type::LatheToolShort) {
    const ShortToolDefinition tool = DecodeShortToolDefinition(record.payload, record.type);
    if (settings.WritesToolInformation()) writers::WriteToolNumbers(run.out, tool.libraryNumber, tool.toolKind);
    writers::WriteCutter(run.out, settings.precision, tool.cutterRadius);
  } else {
    const writers::LatheTool tool = DecodeLatheTool(record.payload);
    if (settings.WritesToolInformation()) {
      LookAheadForToolChange(run);
      if (settings.toolNumberFormat)
        writers::WriteLatheToolNumberForm(run.out, settings.precision, tool, run.loop.nextToolChange);
      else
        writers::WriteLatheToolPrintLines(run.out, settings.precision, tool);
    }
    writers::WriteCutter(run.out, settings.precision, tool.tipRadius);
  }
  run.loop.currentTool = defined;
}

}  // namespace

// Five types go to two handlers, which branch again on record.type. The default branch of the
// milling handler stands for SimpleToolDefinition, so another milling type bound here would need
// its own case.
void RegisterToolDefinitionHandlers(DispatchTable& table) {
  FamilyHandlers<inc::RecordFamily::Tools> handlers(table);
  handlers.Set<type::MillToolShort>(&HandleMillingToolDefinition);
  handlers.Set<type::ToolDefinition>(&HandleMillingToolDefinition);
  handlers.Set<type::SimpleToolDefinition>(&HandleMillingToolDefinition);
  handlers.Set<type::LatheToolShort>(&HandleLatheToolDefinition);
  handlers.Set<type::LatheToolDefinition>(&HandleLatheToolDefinition);
}

}  // namespace quorlan::driver
