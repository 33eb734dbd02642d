// Tool definitions, tool changes, operations, deferred texts and spindle
// speeds.

#include <algorithm>

#include "driver/RecordDispatch.h"
#include "inc/LookaheadScans.h"
#include "inc/RecordTypes.h"
#include "inc/ToolLayouts.h"
#include "writers/cycles/Operation.h"
#include "writers/tools/LatheTool.h"
#include "writers/tools/MachineControl.h"
#include "writers/tools/MillingCutter.h"
#include "writers/tools/ToolChange.h"

namespace {

namespace type = inc::type;

// Turns tool-related records into output: RegisterToolHandlers binds each record type to a
// handler, which takes fields from the payload and passes them to a writer or the run's state. The
// five definition types share one handler, which compares the record with the tool kept in
// run.loop, writes it, and only then makes it current. Short forms are widened when stored, so the
// next comparison can read the mill offsets.
bool IsLathe(std::uint8_t t) { return t == type::LatheToolShort || t == type::LatheToolDefinition; }
bool IsShort(std::uint8_t t) { return t == type::MillToolShort || t == type::LatheToolShort; }

/// The kind a definition makes current.
std::int32_t DefinedKind(const IncRecord& record) {
  // Lathe must be tested first: LatheToolShort also counts as short and would otherwise take its
  // kind from the tool flags.
  if (IsLathe(record.type)) return 2;
  if (IsShort(record.type)) return inc::shorttool::ToolKind(inc::U16(record.payload, inc::shorttool::toolFlags));
  return inc::I32(record.payload, inc::mill::toolKind);
}

std::int32_t LibraryNumber(const IncRecord& record) {
  // The short form holds the number in one byte, so it can only give 0 to 255.
  if (IsShort(record.type)) return inc::U8(record.payload, inc::shorttool::libraryNumber);
  return inc::I32(record.payload, inc::mill::libraryNumber);
}

/// A definition that differs from the tool in use refreshes the units from
/// the next tool change.
void RefreshUnits(RunState& run, const IncRecord& record) {
  const LoopState& loop = run.loop;
  // On the first definition the || stops here, before the stored tool is read. Later, with kind 2
  // and number 7 current, a lathe record numbered 7 skips the scan, while number 8 runs it.
  const bool differs = loop.firstToolDefinition || DefinedKind(record) != loop.currentToolKind ||
                       LibraryNumber(record) != inc::I32(loop.currentTool, inc::mill::libraryNumber);
  if (!differs) return;
  // When the scan finds no units, the present ones stay in force.
  if (auto units = inc::ScanPartText(run.reader()).units) run.state().units = *units;
}

bool NeedsLookahead(const RunState& run, std::uint8_t t) {
  if (t == type::ToolDefinition) return true;
  // The short forms never look ahead, so their writers get whatever nextToolChange already holds.
  return (t == type::SimpleToolDefinition || t == type::LatheToolDefinition) && run.settings().WritesToolInformation();
}

void MakeCurrentTool(RunState& run, const IncRecord& record) {
  LoopState& loop = run.loop;
  if (record.type == type::MillToolShort)
    inc::WidenMillToolShort(record.payload, loop.currentTool);
  else if (record.type == type::LatheToolShort)
    inc::WidenLatheToolShort(record.payload, loop.currentTool);
  else
    std::copy(record.payload.begin(), record.payload.end(), loop.currentTool.begin());
  loop.currentToolKind = DefinedKind(record);
}

void HandleToolDefinition(RunState& run, const IncRecord& record) {
  // Must run before MakeCurrentTool, which overwrites the kind and number compared here.
  RefreshUnits(run, record);
  const bool lathe = IsLathe(record.type);
  // Held-back operation text goes out ahead of the milling definition; lathe definitions leave it
  // pending.
  if (!lathe && run.loop.deferOperationText) run.out().WriteRaw(run.loop.pendingOperationText);
  if (NeedsLookahead(run, record.type)) {
    // Without a later ToolChange the one found before stays.
    if (auto next = inc::FindNextToolChangeRecord(run.reader())) run.loop.nextToolChange = *next;
  }
  if (lathe)
    WriteLatheToolDefinition(run.out(), run.settings(), record.type, record.payload, run.loop.nextToolChange);
  else
    WriteMillingToolDefinition(run.out(), run.settings(), record.type, record.payload, run.loop.nextToolChange);
  MakeCurrentTool(run, record);
  run.loop.firstToolDefinition = false;
}

void HandleFullToolChange(RunState& run, const IncRecord& record) { HandleToolChange(run, record.payload, false); }
void HandleShortToolChange(RunState& run, const IncRecord& record) { HandleToolChange(run, record.payload, true); }

void HandleOperationRecord(RunState& run, const IncRecord& record) {
  HandleOperation(run, inc::I32(record.payload, 0));
}

void HandleDeferredText(RunState& run, const IncRecord& record) {
  // Nothing is written here: the whole payload is queued as one text, in record order.
  run.context.deferredTexts.push_back(inc::TextField(record.payload, 0, record.payload.size()));
}

void HandleSpindleSpeed(RunState& run, const IncRecord& record) {
  WriteSpindleSpeedRecord(run, inc::I32(record.payload, 0));
}

}  // namespace

void RegisterToolHandlers(DispatchTable& table) {
  for (std::uint8_t t : {type::MillToolShort, type::ToolDefinition, type::LatheToolShort, type::LatheToolDefinition,
                         type::SimpleToolDefinition})
    table.Set(t, &HandleToolDefinition);
  table.Set(type::ToolChange, &HandleFullToolChange);
  table.Set(type::ToolChangeShort, &HandleShortToolChange);
  table.Set(type::Operation, &HandleOperationRecord);
  table.Set(type::DeferredText, &HandleDeferredText);
  table.Set(type::SpindleSpeed, &HandleSpindleSpeed);
}
