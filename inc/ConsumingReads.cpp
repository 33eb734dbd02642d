#include "inc/ConsumingReads.h"

#include <algorithm>

#include "inc/Framing.h"
#include "inc/IncErrors.h"
#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"

namespace quorlan::inc {
namespace {

bool EndsThreadSequence(int recordType) { return recordType == type::CycleOff || recordType == type::RowEnd; }

}  // namespace

namespace {

/// The next record in `role`: its type and payload.
/// @throw FormatError when the file ends before it.
std::pair<std::uint8_t, Payload> TakeRecord(IncReader& reader, FrameRole role) {
  const auto header = reader.ReadRecordHeader();
  if (!header) throw FormatError();
  const Framing frame = FrameRecord(role, header->type, header->lengthBytes);
  return {header->type, TakePayload(reader, frame, header->lengthBytes)};
}

}  // namespace

ThreadPoints ReadThreadPoints(IncReader& reader) {
  const Vector3f first = PointLayout::point(TakeRecord(reader, FrameRole::ThreadFirstPoint).second);
  ThreadPoints points{first, first};
  // Only the record right after the first point is peeked at; later records
  // are taken before their type is tested.
  if (EndsThreadSequence(reader.PeekRecordType())) return points;
  for (;;) {
    const auto [type, payload] = TakeRecord(reader, FrameRole::ThreadPoint);
    if (!payload.empty()) points.last = PointLayout::point(payload);
    if (EndsThreadSequence(type)) return points;
  }
}

void AppendPrintTextFollowers(IncReader& reader, std::string& text, std::size_t lineFeedsKept) {
  std::size_t lineFeeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  while (reader.PeekRecordType() == type::PrintText) {
    const Payload payload = TakeRecord(reader, FrameRole::PrintTextLine).second;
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

}  // namespace quorlan::inc
