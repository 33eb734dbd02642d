// Print texts, raw text lines and event markers.

#include <string>

#include "driver/RecordDispatch.h"
#include "inc/RecordTypes.h"
#include "writers/auxiliary/PartHeader.h"
#include "writers/auxiliary/PrintText.h"

namespace {

std::string AsText(inc::Bytes bytes) { return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()); }

/// PrintText records that follow each other form one text, one record per
/// line. The followers are taken as their length bytes say; one cut off by
/// the end of the file contributes the bytes that are there.
void HandlePrintText(RunState& run, const IncRecord& record) {
  inc::IncReader& reader = run.reader();
  std::string text = AsText(record.payload);
  while (reader.PeekRecordType() == inc::type::PrintText) {
    const auto header = reader.ReadRecordHeader();
    if (!header) break;
    text.push_back('\n');
    text += AsText(reader.ReadSpan(header->lengthBytes));
  }
  WritePrintText(run.out(), text);
}

/// Written as it comes, on one line, however long.
void HandleRawText(RunState& run, const IncRecord& record) {
  run.out().Append(inc::TextField(record.payload, 0, record.payload.size()));
  run.out().WriteLine();
}

void HandleEventMarker(RunState& run, const IncRecord& record) {
  WriteEvent(run.out(), run.settings(), inc::EventMarkerName(record.type));
}

}  // namespace

void RegisterTextHandlers(DispatchTable& table) {
  table.Set(inc::type::PrintText, &HandlePrintText);
  table.Set(inc::type::RawText, &HandleRawText);
  for (std::uint8_t code = 223; code <= 236; ++code)
    if (!inc::EventMarkerName(code).empty()) table.Set(code, &HandleEventMarker);
}
