// Print texts, raw text lines and deferred texts.

#include <string>

#include "driver/RecordDispatch.h"
#include "inc/ConsumingReads.h"
#include "inc/RecordTypes.h"
#include "writers/auxiliary/PrintText.h"

namespace quorlan::driver {

namespace {

/// PrintText records that follow each other form one text, one record per line.
void HandlePrintText(Run& run, const IncRecord& record) {
  std::string text(inc::AsText(record.payload));
  inc::AppendPrintTextFollowers(run.reader, text, writers::kPrintTextMaxLines);
  writers::WritePrintText(run.out, text);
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

}  // namespace

void RegisterTextHandlers(DispatchTable& table) {
  FamilyHandlers<inc::RecordFamily::Texts> handlers(table);
  handlers.Set<inc::type::PrintText>(&HandlePrintText);
  handlers.Set<inc::type::RawText>(&HandleRawText);
  handlers.Set<inc::type::DeferredText>(&HandleDeferredText);
}

}  // namespace quorlan::driver
