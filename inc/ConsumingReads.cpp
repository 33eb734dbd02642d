#include "inc/ConsumingReads.h"

#include <algorithm>

#include "inc/IncErrors.h"
#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"

namespace inc {
namespace {

bool EndsThreadSequence(int recordType) { return recordType == type::CycleOff || recordType == type::RowEnd; }

}  // namespace

ThreadPoints ReadThreadPoints(IncReader& reader) {
  constexpr std::uint32_t kPointBytes = PointLayout::kBytes;
  const auto header = reader.ReadRecordHeader();
  if (!header) throw FormatError();
  const auto firstPayload = reader.ReadCheckedPayload(header->lengthBytes, kPointBytes);
  if (!firstPayload) throw FormatError();
  const Float3 first = PointLayout::point(*firstPayload);
  ThreadPoints points{first, first};
  // Only the record right after the first point is peeked at; later records
  // are consumed before their type is tested.
  int recordType = reader.PeekRecordType();
  while (!EndsThreadSequence(recordType)) {
    const auto next = reader.ReadRecordHeader();
    if (!next) throw FormatError();
    recordType = next->type;
    if (next->lengthBytes == kPointBytes)
      points.last = PointLayout::point(reader.ReadWholePayload(kPointBytes));
    else if (next->lengthBytes != 0) {
      reader.NoteLengthFault({LengthFault::Kind::kWrongLength, next->lengthBytes, kPointBytes});
      throw FormatError();
    }
  }
  return points;
}

void AppendPrintTextFollowers(IncReader& reader, std::string& text, std::size_t lineFeedsKept) {
  std::size_t lineFeeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  while (reader.PeekRecordType() == type::PrintText) {
    const auto header = reader.ReadRecordHeader();
    if (!header) break;
    const Payload payload = reader.ReadPayload(header->lengthBytes);
    const std::string_view follower = AsText(payload);
    // Whatever comes after the last kept line feed is dropped when the text
    // is written: the records are still read, their text need not be kept.
    if (lineFeeds >= lineFeedsKept) continue;
    text.push_back('\n');
    text += follower;
    lineFeeds += 1 + static_cast<std::size_t>(std::count(follower.begin(), follower.end(), '\n'));
  }
}

std::optional<Payload> ConsumeRecordIfNext(IncReader& reader, std::uint8_t recordType) {
  if (reader.PeekRecordType() != recordType) return std::nullopt;
  return reader.FindRecord(recordType, false);
}

}  // namespace inc
