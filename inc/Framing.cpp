/*
 * Gives the framing of records that handlers take themselves, raises length faults, and follows
 * the role of the next record for code that only walks a file. Such a walk asks RoleOf with the
 * type byte, takes the payload by the framing for that role, then passes the same role and type to
 * Took. RoleOf changes nothing; Took alone moves the state on, so each record taken needs one
 * call, in file order.
 */
#include "inc/Framing.h"

#include "inc/IncErrors.h"
#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"

namespace quorlan::inc {
namespace {

constexpr std::uint32_t kPointBytes = PointLayout::kBytes;

bool EndsThreadSequence(std::uint8_t type) { return type == type::CycleOff || type == type::RowEnd; }

bool IsToolChange(std::uint8_t type) { return type == type::ToolChange || type == type::ToolChangeShort; }

// Anything but InvalidRecord ends as FormatError, None included; TakePayload therefore tests for
// None before it comes here.
[[noreturn]] void Throw(FrameFault fault) {
  if (fault == FrameFault::InvalidRecord) ThrowInvalidRecord();
  throw FormatError();
}

}  // namespace

Framing detail::FrameHandlersRecord(FrameRole role, std::uint32_t declaredBytes) {
  switch (role) {
    case FrameRole::Record: break;  // framed by the table, inline
    case FrameRole::ThreadFirstPoint: return {kPointBytes, FrameFault::Message104, FrameFault::Message104};
    case FrameRole::ThreadPoint:
      // A later point may declare no bytes and is then taken empty; a declared 4 fails against the
      // 12 of a point.
      if (declaredBytes == 0) return {0, FrameFault::None, FrameFault::None};
      return {kPointBytes, FrameFault::Message104, FrameFault::Message104};
    case FrameRole::FollowingFeed:
    case FrameRole::PrintTextLine: break;
  }
  return {declaredBytes, FrameFault::None, FrameFault::None};
}

void detail::FailWrongLength(IncReader& reader, const Framing& frame, std::uint32_t declaredBytes) {
  // Noted before the throw, because the exception is built without a location and the reader's
  // last record is where the lengths are kept.
  reader.NoteLengthFault({LengthFault::Kind::WrongLength, declaredBytes, frame.payloadBytes});
  Throw(frame.wrongLength);
}

void detail::FailCutOff(IncReader& reader, const Framing& frame, std::size_t present) {
  reader.NoteLengthFault({LengthFault::Kind::CutOff, static_cast<std::uint32_t>(present), frame.payloadBytes});
  Throw(frame.cutOff);
}

FrameRole FramingWalk::RoleOf(std::uint8_t type) const {
  switch (state_) {
    case State::ThreadFirst: return FrameRole::ThreadFirstPoint;
    case State::ThreadPeek: return EndsThreadSequence(type) ? FrameRole::Record : FrameRole::ThreadPoint;
    case State::ThreadLater: return FrameRole::ThreadPoint;
    case State::AfterToolChange:
      if (type == type::CuttingFeed || type == type::PlungeFeed || type == type::HighFeed)
        return FrameRole::FollowingFeed;
      break;
    case State::AfterCuttingFeed:
      if (type == type::PlungeFeed || type == type::HighFeed) return FrameRole::FollowingFeed;
      break;
    case State::InPrintText:
      if (type == type::PrintText) return FrameRole::PrintTextLine;
      break;
    case State::Normal: break;
  }
  return FrameRole::Record;
}

void FramingWalk::Took(FrameRole role, std::uint8_t type, Bytes payload) {
  switch (role) {
    case FrameRole::ThreadFirstPoint: state_ = State::ThreadPeek; return;
    // A closing type taken here was consumed as a point. Right after the first point RoleOf
    // answers Record for it instead, and it reaches the reset below the switch.
    case FrameRole::ThreadPoint: state_ = EndsThreadSequence(type) ? State::Normal : State::ThreadLater; return;
    // At most two feeds follow a change: a CuttingFeed, then one PlungeFeed or HighFeed. A
    // PlungeFeed that comes first ends the wait at once.
    case FrameRole::FollowingFeed: state_ = type == type::CuttingFeed ? State::AfterCuttingFeed : State::Normal; return;
    case FrameRole::PrintTextLine: return;
    case FrameRole::Record: break;
  }
  // Reset first, so a dispatched record ends a print text or a wait for feeds unless it starts one
  // itself. operationType_ outlives the reset, and an Operation too short for its layout leaves it
  // unchanged.
  state_ = State::Normal;
  if (type == type::ThreadCycle)
    state_ = State::ThreadFirst;
  else if (type == type::PrintText)
    state_ = State::InPrintText;
  else if (IsToolChange(type) && operationType_ != 0)
    state_ = State::AfterToolChange;
  else if (type == type::Operation && payload.size() >= OperationLayout::kBytes)
    operationType_ = OperationLayout::operationType(payload);
}

}  // namespace quorlan::inc
