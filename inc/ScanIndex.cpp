#include "inc/ScanIndex.h"

#include "inc/RecordTypes.h"
#include "inc/ToolRecords.h"

namespace inc {

TypeSet MakeTypeSet(std::initializer_list<std::uint8_t> types) {
  TypeSet set;
  for (std::uint8_t t : types) set.set(t);
  return set;
}

namespace {
const TypeSet kToolChanges = MakeTypeSet({type::ToolChange, type::ToolChangeShort});
const TypeSet kTextOrToolChange = MakeTypeSet({type::ToolChange, type::ToolChangeShort, type::Text});
}  // namespace

std::uint64_t ScanIndex::Step(std::uint64_t p) const {
  const std::uint64_t end = End();
  if (p >= end) return end;
  // A type byte without a length byte reads as length 0, as a byte read of
  // the scans would leave it.
  const std::uint64_t next = p + 2 + DeclaredLengthAt(p);
  return next < end ? next : end;
}

std::uint32_t ScanIndex::DeclaredLengthAt(std::uint64_t p) const {
  return p + 1 < End() ? 2u * file_[static_cast<std::size_t>(p + 1)] : 0u;
}

Bytes ScanIndex::PayloadAt(std::uint64_t p) const {
  const std::uint64_t start = p + 2;
  if (start >= End()) return {};
  const std::uint64_t stop = Step(p);
  return file_.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(stop - start));
}

ScanIndex::Memo& ScanIndex::MemoFor(const TypeSet& types) {
  for (auto& memo : memos_)
    if (memo->types == types) return memo->next;
  memos_.push_back(std::make_unique<SetMemo>(SetMemo{types, {}}));
  return memos_.back()->next;
}

// Only the start and every kMemoStride-th position of a walk are remembered:
// a later walk from inside a walked stretch meets one of them (or the
// answer) within kMemoStride steps, so the work stays linear while the memo
// stays a small fraction of the file instead of one entry per record.
constexpr std::size_t kMemoStride = 64;

std::uint64_t ScanIndex::FirstOf(const TypeSet& types, std::uint64_t p) {
  Memo& memo = MemoFor(types);
  path_.clear();
  std::uint64_t q = p;
  std::uint64_t answer = End();
  for (std::size_t walked = 0;; ++walked) {
    if (q >= End()) break;
    if (types[TypeAt(q)]) {
      answer = q;
      break;
    }
    if (auto it = memo.find(q); it != memo.end()) {
      answer = it->second;
      break;
    }
    if (walked % kMemoStride == 0) path_.push_back(q);
    q = Step(q);
  }
  for (std::uint64_t checkpoint : path_) memo.emplace(checkpoint, answer);
  return answer;
}

std::uint64_t ScanIndex::LastTextFrom(std::uint64_t textPosition) {
  std::vector<std::uint64_t> texts;
  std::uint64_t q = textPosition;
  std::uint64_t answer = q;
  for (;;) {
    if (auto it = lastText_.find(q); it != lastText_.end()) {
      answer = it->second;
      break;
    }
    texts.push_back(q);
    const std::uint64_t next = FirstOf(kTextOrToolChange, Step(q));
    if (next >= End() || TypeAt(next) != type::Text) {
      answer = q;
      break;
    }
    q = next;
  }
  for (std::uint64_t text : texts) lastText_.emplace(text, answer);
  return answer;
}

ScanIndex::PartTextHit ScanIndex::PartText(std::uint64_t p) {
  const std::uint64_t first = FirstOf(kTextOrToolChange, p);
  if (first >= End() || TypeAt(first) != type::Text) return {std::nullopt, first};
  return {LastTextFrom(first), FirstOf(kToolChanges, first)};
}

std::int32_t ScanIndex::ToolNumberAt(std::uint64_t p) const {
  if (TypeAt(p) == type::ToolChangeShort) {
    using Short = ToolChangeShortLayout;
    return Short::toolNumber(PaddedLayout<Short::kBytes>(PayloadAt(p)));
  }
  using Full = ToolChangeLayout;
  return Full::toolNumber(PaddedLayout<Full::kBytes>(PayloadAt(p)));
}

std::uint64_t ScanIndex::NextDifferentFrom(std::uint64_t changePosition) {
  std::vector<std::uint64_t> changes;
  const std::int32_t number = ToolNumberAt(changePosition);
  std::uint64_t q = changePosition;
  std::uint64_t answer = End();
  for (;;) {
    if (auto it = nextDifferent_.find(q); it != nextDifferent_.end()) {
      answer = it->second;
      break;
    }
    changes.push_back(q);
    const std::uint64_t next = FirstOf(kToolChanges, Step(q));
    if (next >= End() || ToolNumberAt(next) != number) {
      answer = next;
      break;
    }
    q = next;
  }
  // Every change walked carries the same number, so they share the answer.
  for (std::uint64_t change : changes) nextDifferent_.emplace(change, answer);
  return answer;
}

std::uint64_t ScanIndex::NextDifferentToolChange(std::uint64_t p, std::int32_t toolNumber) {
  const std::uint64_t first = FirstOf(kToolChanges, p);
  if (first >= End() || ToolNumberAt(first) != toolNumber) return first;
  return NextDifferentFrom(first);
}

}  // namespace inc
