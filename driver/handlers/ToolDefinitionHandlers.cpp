// Tool definitions: milling (MillToolShort, ToolDefinition,
// SimpleToolDefinition) and lathe (LatheToolShort, LatheToolDefinition).
// Each refreshes the units when it differs from the tool in use, writes its
// statements and becomes the current tool.

#include <algorithm>

#include "driver/RecordDispatch.h"
#include "driver/RecordValues.h"
#include "inc/LookaheadScans.h"
#include "inc/RecordTypes.h"
#include "inc/ToolRecords.h"
#include "writers/tools/LatheTool.h"
#include "writers/tools/MillingCutter.h"
#include "writers/tools/ToolInfoLines.h"

namespace quorlan::driver {

namespace {

namespace type = inc::type;
using inc::LatheToolLayout;
using inc::LatheToolShortLayout;
using inc::MillToolLayout;
using inc::MillToolShortLayout;

bool IsLathe(std::uint8_t t) { return t == type::LatheToolShort || t == type::LatheToolDefinition; }
bool IsShort(std::uint8_t t) { return t == type::MillToolShort || t == type::LatheToolShort; }

inc::ShortToolFlags ShortFlags(const IncRecord& record) {
  static_assert(MillToolShortLayout::toolFlags.offset == LatheToolShortLayout::toolFlags.offset);
  return {MillToolShortLayout::toolFlags(record.payload)};
}

/// The kind a definition makes current: every lathe tool counts as turning.
std::int32_t DefinedKind(const IncRecord& record) {
  if (IsLathe(record.type)) return static_cast<std::int32_t>(inc::ToolKind::Turning);
  if (IsShort(record.type)) return ShortFlags(record).toolKind();
  return MillToolLayout::toolKind(record.payload);
}

std::int32_t LibraryNumber(const IncRecord& record) {
  if (IsShort(record.type)) return MillToolShortLayout::libraryNumber(record.payload);
  return MillToolLayout::libraryNumber(record.payload);
}

/// A definition that differs from the tool in use refreshes the units from
/// the next tool change.
void RefreshUnits(Run& run, const IncRecord& record) {
  const LoopState& loop = run.loop;
  const bool differs = loop.firstToolDefinition || DefinedKind(record) != loop.currentToolKind ||
                       LibraryNumber(record) != MillToolLayout::libraryNumber(loop.currentTool);
  if (!differs) return;
  if (auto units = inc::ScanPartText(run.reader).units) run.state().units = *units;
}

/// The TOOLNO/ forms print the number of the next ToolChange; without a later
/// one the one found before stays.
void LookAheadForToolChange(Run& run) {
  if (auto next = inc::FindNextToolChangeRecord(run.reader)) run.loop.nextToolChange = *next;
}

void MakeCurrentTool(Run& run, const IncRecord& record) {
  LoopState& loop = run.loop;
  if (record.type == type::MillToolShort)
    inc::WidenMillToolShort(record.payload, loop.currentTool);
  else if (record.type == type::LatheToolShort)
    inc::WidenLatheToolShort(record.payload, loop.currentTool);
  else
    std::copy(record.payload.begin(), record.payload.end(), loop.currentTool.begin());
  loop.currentToolKind = DefinedKind(record);
  loop.cutter = {MillToolLayout::controlPoint(loop.currentTool), MillToolLayout::cornerRadius(loop.currentTool),
                 MillToolLayout::radius(loop.currentTool)};
  loop.firstToolDefinition = false;
}

/// Drilling tools are written without a corner radius.
double CutterCorner(std::int32_t toolKind, double cornerRadius) {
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
void WriteToolDefinition(Run& run, const writers::MillingTool& tool) {
  const context::ConversionSettings& settings = run.settings();
  const double corner = CutterCorner(tool.kind, tool.cornerRadius);
  if (settings.toolNumberFormat)
    writers::WriteToolNumberForm(run.out, settings.precision, tool, ShapeOf(tool.kind),
                                 DecodeNextToolChange(run.loop.nextToolChange));
  else if (settings.toolInfo)
    writers::WriteToolPrintLines(run.out, settings.precision, tool, corner);
  else
    writers::WriteCutter(run.out, settings.precision, tool.radius, corner);
}

/// The tool information of a SimpleToolDefinition: the short TOOLNO/ form
/// with -TOOLINFO, else (with -TOOLNO) its print lines.
void WriteSimpleToolInformation(Run& run, const writers::MillingTool& tool) {
  if (run.settings().toolInfo)
    writers::WriteSimpleToolNumberForm(run.out, tool, DecodeNextToolChange(run.loop.nextToolChange));
  else
    writers::WriteSimpleToolPrintLines(run.out, tool);
}

void HandleMillingToolDefinition(Run& run, const IncRecord& record) {
  RefreshUnits(run, record);
  if (run.loop.deferOperationText)
    run.loop.pendingOperationText.ForEachPiece([&](std::string_view text) { run.out.WriteRaw(text); });
  const context::ConversionSettings& settings = run.settings();
  switch (record.type) {
    case type::MillToolShort: {
      const inc::ShortToolFlags flags = ShortFlags(record);
      if (settings.WritesToolInformation())
        writers::WriteToolNumbers(run.out, MillToolShortLayout::libraryNumber(record.payload), flags.toolKind());
      writers::WriteCutter(run.out, settings.precision, MillToolShortLayout::radius(record.payload),
                           CutterCorner(flags.toolKind(), MillToolShortLayout::cornerRadius(record.payload)));
      break;
    }
    case type::ToolDefinition:
      LookAheadForToolChange(run);
      WriteToolDefinition(run, DecodeMillingTool(record.payload));
      break;
    default:  // SimpleToolDefinition
      if (settings.WritesToolInformation()) {
        LookAheadForToolChange(run);
        WriteSimpleToolInformation(run, DecodeMillingTool(record.payload));
      }
      writers::WriteCutter(run.out, settings.precision, MillToolLayout::radius(record.payload),
                           MillToolLayout::cornerRadius(record.payload));
      break;
  }
  MakeCurrentTool(run, record);
}

// Unlike the milling definitions, lathe definitions leave held-back text alone.
void HandleLatheToolDefinition(Run& run, const IncRecord& record) {
  RefreshUnits(run, record);
  const context::ConversionSettings& settings = run.settings();
  if (record.type == type::LatheToolShort) {
    if (settings.WritesToolInformation())
      writers::WriteToolNumbers(run.out, LatheToolShortLayout::libraryNumber(record.payload),
                                ShortFlags(record).toolKind());
    writers::WriteCutter(run.out, settings.precision, LatheToolShortLayout::tipRadius(record.payload));
  } else {
    if (settings.WritesToolInformation()) {
      LookAheadForToolChange(run);
      const writers::LatheTool tool = DecodeLatheTool(record.payload);
      if (settings.toolNumberFormat)
        writers::WriteLatheToolNumberForm(run.out, settings.precision, tool,
                                          DecodeNextToolChange(run.loop.nextToolChange));
      else
        writers::WriteLatheToolPrintLines(run.out, settings.precision, tool);
    }
    writers::WriteCutter(run.out, settings.precision, LatheToolLayout::tipRadius(record.payload));
  }
  MakeCurrentTool(run, record);
}

}  // namespace

void RegisterToolDefinitionHandlers(DispatchTable& table) {
  FamilyHandlers<inc::RecordFamily::Tools> handlers(table);
  handlers.Set<type::MillToolShort>(&HandleMillingToolDefinition);
  handlers.Set<type::ToolDefinition>(&HandleMillingToolDefinition);
  handlers.Set<type::SimpleToolDefinition>(&HandleMillingToolDefinition);
  handlers.Set<type::LatheToolShort>(&HandleLatheToolDefinition);
  handlers.Set<type::LatheToolDefinition>(&HandleLatheToolDefinition);
}

}  // namespace quorlan::driver
