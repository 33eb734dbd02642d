#include "inc/LookaheadScans.h"

#include "inc/RecordTypes.h"

namespace inc {
namespace {

/// Restores the reader's position when a scan ends, on every path.
class PositionGuard {
 public:
  explicit PositionGuard(IncReader& reader) : reader_(reader), start_(reader.Position()) {}
  ~PositionGuard() { reader_.SeekTo(start_); }

 private:
  IncReader& reader_;
  std::uint64_t start_;
};

/// The scans' own framing: type byte, length byte (a missing one reads as 0),
/// then the payload, whatever is left of it.
struct ScannedRecord {
  std::uint8_t type;
  Bytes payload;
};

std::optional<ScannedRecord> NextRecord(IncReader& reader) {
  if (reader.AtEnd()) return std::nullopt;
  std::uint8_t header[2] = {0, 0};
  reader.ReadBytes(header, 2);
  return ScannedRecord{header[0], reader.ReadSpan(2u * header[1])};
}

}  // namespace

PartTextScan ScanPartText(IncReader& reader, std::string text) {
  PartTextScan result;
  result.text = std::move(text);
  PositionGuard guard(reader);
  while (auto record = NextRecord(reader)) {
    if (record->type == type::Text) {
      result.text = TextField(record->payload, 0, record->payload.size());
    } else if (record->type == type::ToolChangeShort) {
      result.units = (U16(record->payload, 32) >> 2) & 1;
      result.number = I16(record->payload, 0);
      break;
    } else if (record->type == type::ToolChange) {
      result.units = I32(record->payload, 44) & 1;
      result.number = I32(record->payload, 48);
      break;
    }
  }
  return result;
}

}  // namespace inc
