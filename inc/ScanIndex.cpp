#include "inc/ScanIndex.h"

#include "inc/RecordTypes.h"
#include "inc/ToolRecords.h"

namespace quorlan::inc {

TypeSet MakeTypeSet(std::initializer_list<std::uint8_t> types) {
  TypeSet set;
  for (std::uint8_t t : types) set.set(t);
  return set;
}

namespace {

const TypeSet kToolChanges = MakeTypeSet({type::ToolChange, type::ToolChangeShort});
// Stopping at either kind lets one walk tell whether a text comes before the next tool change.
const TypeSet kTextOrToolChange = MakeTypeSet({type::ToolChange, type::ToolChangeShort, type::Text});

// A walk into new ground reports its position this often.
constexpr std::uint64_t kWalkReportBytes = 4u << 20;

}  // namespace

ScanIndex::ScanIndex(const ByteSource& source, std::size_t windowBytes) : window_(source, windowBytes) {}

Bytes ScanIndex::WindowAt(std::uint64_t p, std::size_t count) {
  const Bytes bytes = window_.At(p, count);
  held_ = window_.HeldNow();
  return bytes;
}

bool ScanIndex::HeaderFromWindow(std::uint64_t p, std::uint8_t& type, std::uint32_t& lengthBytes) {
  const Bytes bytes = WindowAt(p, 2);
  if (bytes.empty()) return false;
  type = bytes[0];
  // A type byte without a length byte reads as length 0, as a byte read of
  // the scans would leave it.
  lengthBytes = bytes.size() == 2 ? 2u * bytes[1] : 0u;
  return true;
}

void ScanIndex::Report(std::uint64_t next) {
  reportAt_ = next + kWalkReportBytes;
  if (report_) report_(next);
}

std::optional<std::uint8_t> ScanIndex::TypeAt(std::uint64_t p) {
  const Bytes bytes = WindowAt(p, 1);
  if (bytes.empty()) return std::nullopt;
  return bytes[0];
}

std::uint32_t ScanIndex::DeclaredLengthAt(std::uint64_t p) {
  const Bytes bytes = WindowAt(p, 2);
  return bytes.size() == 2 ? 2u * bytes[1] : 0u;
}

std::uint64_t ScanIndex::Step(std::uint64_t p) {
  if (p >= End()) return End();
  // A type byte without a length byte reads as length 0, as a byte read of
  // the scans would leave it.
  return After(p, DeclaredLengthAt(p));
}

Payload ScanIndex::PayloadAt(std::uint64_t p) {
  const std::uint32_t declared = DeclaredLengthAt(p);
  if (declared == 0) return Payload();
  return Payload(WindowAt(p + 2, declared));
}

void ScanIndex::Forget(std::uint64_t floor) {
  for (SetMemo& memo : memos_) memo.answers.Forget(floor);
  lastText_.Forget(floor);
  nextDifferent_.Forget(floor);
}

WalkMemo& ScanIndex::MemoFor(const TypeSet& types) {
  for (SetMemo& memo : memos_)
    if (memo.types == types) return memo.answers;
  // Adding an entry can move the others, so a reference returned earlier must not be used after a
  // call that brings a new type set.
  memos_.push_back(SetMemo{types, {}});
  return memos_.back().answers;
}

std::uint64_t ScanIndex::FirstOf(const TypeSet& types, std::uint64_t p) {
  WalkMemo& memo = MemoFor(types);
  WalkRecorder recorder(kept_);
  std::uint64_t answer = End();
  // The remembered position next ahead; a walk on the same chain lands on it.
  WalkMemo::Entry ahead = memo.NextFrom(p, End());
  for (std::uint64_t q = p; q < End();) {
    std::uint8_t t = 0;
    std::uint32_t lengthBytes = 0;
    if (!HeaderAt(q, t, lengthBytes)) break;
    if (types[t]) {
      answer = q;
      break;
    }
    if (ahead.position == q) {
      answer = ahead.answer;
      break;
    }
    recorder.Passed(q);
    q = After(q, lengthBytes);
    if (ahead.position < q) ahead = memo.NextFrom(q, End());  // on another chain: look further
  }
  memo.Remember(kept_, answer);
  return answer;
}

std::uint64_t ScanIndex::LastTextFrom(std::uint64_t textPosition) {
  std::vector<std::uint64_t> kept;  // the walks of FirstOf below use kept_
  WalkRecorder recorder(kept);
  std::uint64_t q = textPosition;
  std::uint64_t answer = q;
  for (;;) {
    if (auto known = lastText_.Find(q)) {
      answer = *known;
      break;
    }
    recorder.Passed(q);
    // Searching from Step(q) keeps q from finding itself. With texts at 10 and 20 and a tool
    // change at 30, both texts get the answer 20.
    const std::uint64_t next = FirstOf(kTextOrToolChange, Step(q));
    if (next >= End() || TypeAt(next) != type::Text) {
      answer = q;
      break;
    }
    q = next;
  }
  lastText_.Remember(kept, answer);
  return answer;
}

ScanIndex::PartTextHit ScanIndex::PartText(std::uint64_t p) {
  const std::uint64_t first = FirstOf(kTextOrToolChange, p);
  // A tool change found first means no text precedes it, and its position already completes the
  // result without a second walk.
  if (first >= End() || TypeAt(first) != type::Text) return {std::nullopt, first};
  return {LastTextFrom(first), FirstOf(kToolChanges, first)};
}

std::int32_t ScanIndex::ToolNumberAt(std::uint64_t p) {
  if (TypeAt(p) == type::ToolChangeShort) {
    using Short = ToolChangeShortLayout;
    return Short::toolNumber(PaddedLayout<Short::kBytes>(PayloadAt(p)));
  }
  using Full = ToolChangeLayout;
  // Every type other than ToolChangeShort is read with the full layout, so the caller must pass
  // the position of a tool change.
  return Full::toolNumber(PaddedLayout<Full::kBytes>(PayloadAt(p)));
}

std::uint64_t ScanIndex::NextDifferentFrom(std::uint64_t changePosition) {
  std::vector<std::uint64_t> kept;  // the walks of FirstOf below use kept_
  WalkRecorder recorder(kept);
  const std::int32_t number = ToolNumberAt(changePosition);
  std::uint64_t q = changePosition;
  std::uint64_t answer = End();
  for (;;) {
    // Each q reached carries the starting number, so an answer remembered for q also holds for the
    // start.
    if (auto known = nextDifferent_.Find(q)) {
      answer = *known;
      break;
    }
    recorder.Passed(q);
    const std::uint64_t next = FirstOf(kToolChanges, Step(q));
    if (next >= End() || ToolNumberAt(next) != number) {
      answer = next;
      break;
    }
    q = next;
  }
  // Every change walked carries the same number, so they share the answer.
  nextDifferent_.Remember(kept, answer);
  return answer;
}

std::uint64_t ScanIndex::NextDifferentToolChange(std::uint64_t p, std::int32_t toolNumber) {
  const std::uint64_t first = FirstOf(kToolChanges, p);
  if (first >= End() || ToolNumberAt(first) != toolNumber) return first;
  return NextDifferentFrom(first);
}

}  // namespace quorlan::inc
