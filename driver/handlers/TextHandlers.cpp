// Print texts, raw text lines, deferred texts and event markers.

#include <string>

#include "driver/RecordDispatch.h"
#include "inc/ConsumingReads.h"
#include "inc/RecordTypes.h"
#include "writers/auxiliary/PartHeader.h"
#include "writers/auxiliary/PrintText.h"

namespace {

/// PrintText records that follow each other form one text, one record per line.
void HandlePrintText(Run& run, const IncRecord& record) {
  std::string text(inc::AsText(record.payload));
  inc::AppendPrintTextFollowers(run.reader, text, kPrintTextMaxLines);
  WritePrintText(run.out, text);
}

/// Written as it comes, on one line, however long.
void HandleRawText(Run& run, const IncRecord& record) {
  run.out.Append(inc::ReadText(record.payload, 0, record.payload.size()));
  run.out.WriteLine();
}

/// Queued until the next tool change writes it.
void HandleDeferredText(Run& run, const IncRecord& record) {
  std::string line = inc::ReadText(record.payload, 0, record.payload.size());
  line.push_back('\0');
  run.deferredTexts.Append(line);
}

void HandleEventMarker(Run& run, const IncRecord& record) {
  WriteEvent(run.out, run.settings(), inc::EventMarkerName(record.type));
}

}  // namespace

void RegisterTextHandlers(DispatchTable& table) {
  table.Set(inc::type::PrintText, &HandlePrintText);
  table.Set(inc::type::RawText, &HandleRawText);
  table.Set(inc::type::DeferredText, &HandleDeferredText);
  for (int code = 0; code < 256; ++code)
    if (!inc::EventMarkerName(static_cast<std::uint8_t>(code)).empty())
      table.Set(static_cast<std::uint8_t>(code), &HandleEventMarker);
}
