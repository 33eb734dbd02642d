#pragma once
// How the converter cuts an INC file into records and where it stops. The
// dispatch loop frames a record by the record table; some handlers take the
// records after theirs themselves (a threading cycle its points, a tool
// change the feeds right after it, a print text its further lines), with a
// framing of their own. FrameRecord answers both; the loop, those handlers
// and the dumper frame through it, and the dumper follows the handlers'
// roles with FramingWalk, so that both cut a file the same way.

#include <array>
#include <cstdint>

#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/Payload.h"
#include "inc/RecordTypes.h"

namespace quorlan::inc {

/// What a record is to the converter when it takes it.
enum class FrameRole : std::uint8_t {
  Record,            ///< dispatched by the loop, framed by the record table
  ThreadFirstPoint,  ///< the first record after a ThreadCycle: a point of 12 bytes
  ThreadPoint,       ///< a later one: a point of 12 bytes, or none at all
  FollowingFeed,     ///< a feed right after a tool change: the bytes its length byte declares
  PrintTextLine,     ///< a PrintText right after a PrintText: its bytes, also cut short
};

/// What a framing fault makes the converter do.
enum class FrameFault : std::uint8_t {
  None,           ///< no fault: the record is taken as it is
  InvalidRecord,  ///< "Invalid INC record encountered"
  Message104,     ///< message 104
};

struct Framing {
  std::uint32_t payloadBytes = 0;             ///< taken after the type and length bytes
  FrameFault wrongLength = FrameFault::None;  ///< when the length byte declares other than payloadBytes
  FrameFault cutOff = FrameFault::None;       ///< when the file ends before payloadBytes (None: the bytes present)
};

namespace detail {
struct TableFrame {
  Framing frame;
  bool declaredLength = false;  // the payload is what the length byte declares
};
constexpr std::array<TableFrame, 256> BuildTableFrames() {
  std::array<TableFrame, 256> frames{};
  for (int code = 0; code < 256; ++code) {
    const RecordTypeInfo& info = RecordType(static_cast<std::uint8_t>(code));
    TableFrame& t = frames[static_cast<std::size_t>(code)];
    switch (info.check) {
      case PayloadCheck::Fixed:
        t.frame = {info.payloadBytes, FrameFault::InvalidRecord, FrameFault::InvalidRecord};
        break;
      case PayloadCheck::Checked: t.frame = {info.payloadBytes, FrameFault::Message104, FrameFault::Message104}; break;
      // The length byte is not looked at: a non-zero one is not skipped, and
      // the next record is read from inside that payload.
      case PayloadCheck::None: t.frame = {0, FrameFault::None, FrameFault::None}; break;
      case PayloadCheck::Variable: t = {{0, FrameFault::None, FrameFault::None}, true}; break;
      case PayloadCheck::Unknown:
      case PayloadCheck::ScanOnly:
      case PayloadCheck::Text: t = {{0, FrameFault::None, FrameFault::Message104}, true}; break;
    }
  }
  return frames;
}
inline constexpr std::array<TableFrame, 256> kTableFrames = BuildTableFrames();
/// The framing of the records that handlers take after their own.
Framing FrameHandlersRecord(FrameRole role, std::uint32_t declaredBytes);
}  // namespace detail

/// The framing of a record of `type` whose length byte declares
/// `declaredBytes`, taken in `role`. A TurningCycleData record is passed
/// over whatever its length unless its handler writes it (-TC), and then
/// read as a Checked one.
inline Framing FrameRecord(FrameRole role, std::uint8_t type, std::uint32_t declaredBytes) {
  if (role != FrameRole::Record) return detail::FrameHandlersRecord(role, declaredBytes);
  const detail::TableFrame& table = detail::kTableFrames[type];
  Framing frame = table.frame;
  if (table.declaredLength) frame.payloadBytes = declaredBytes;
  return frame;
}

namespace detail {
[[noreturn]] void FailWrongLength(IncReader& reader, const Framing& frame, std::uint32_t declaredBytes);
[[noreturn]] void FailCutOff(IncReader& reader, const Framing& frame, std::size_t present);
}  // namespace detail

/// Reads the payload of the record whose header was just read, as `frame`
/// says, and notes a length fault in the reader's last record. Inline: it
/// runs for every record.
/// @throw InvalidRecordError or FormatError as the frame's faults say.
inline Payload TakePayload(IncReader& reader, const Framing& frame, std::uint32_t declaredBytes) {
  if (frame.wrongLength != FrameFault::None && declaredBytes != frame.payloadBytes)
    detail::FailWrongLength(reader, frame, declaredBytes);
  Payload payload = reader.ReadPayload(frame.payloadBytes);
  if (payload.size() != frame.payloadBytes && frame.cutOff != FrameFault::None)
    detail::FailCutOff(reader, frame, payload.size());
  return payload;
}

/// Follows the roles the handlers give the records after theirs, for code
/// that walks a file without converting it.
class FramingWalk {
 public:
  /// The role of the next record, whose type byte is `type`.
  FrameRole RoleOf(std::uint8_t type) const;
  /// The record of `type` with `payload` was taken in `role`.
  void Took(FrameRole role, std::uint8_t type, Bytes payload);
  /// A threading cycle is not yet closed by its CycleOff or RowEnd: the file
  /// may not end here.
  bool WaitsForPoint() const {
    return state_ == State::ThreadFirst || state_ == State::ThreadPeek || state_ == State::ThreadLater;
  }

 private:
  enum class State : std::uint8_t {
    Normal,
    ThreadFirst,       // the first point comes next
    ThreadPeek,        // after the first point: CycleOff or RowEnd stays for the loop
    ThreadLater,       // later points, up to a CycleOff or RowEnd taken with them
    AfterToolChange,   // a CuttingFeed, PlungeFeed or HighFeed is the change's
    AfterCuttingFeed,  // a PlungeFeed or HighFeed is the change's
    InPrintText,       // a PrintText is the text's next line
  };
  State state_ = State::Normal;
  std::int32_t operationType_ = 0;  // tool changes under type 0 are passed over
};

}  // namespace quorlan::inc
