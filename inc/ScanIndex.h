#pragma once
// Answers "where is the next record of these types, along the scans' framing,
// from this position" without reading the file ahead again and again.
//
// The scans frame records as type byte, length byte and 2 x length payload
// bytes for every type, so from any start position the chain of records they
// visit is fixed: Step(p) = p + 2 + 2 * length byte, at most the file end.
// Chains started at different positions may differ (a payload-less record
// stored with a length byte makes the loop stop inside what a scan passes
// over) but once two chains meet they stay together. Each answer is
// remembered at the start of the walk that found it and at every 64th
// position along that walk: a later walk from inside a walked stretch meets
// one of those positions (or the answer) within 64 steps, so the total work
// stays linear in the file size however often the scans run.

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "inc/ByteFields.h"

namespace inc {

using TypeSet = std::bitset<256>;

TypeSet MakeTypeSet(std::initializer_list<std::uint8_t> types);

class ScanIndex {
 public:
  explicit ScanIndex(Bytes file) : file_(file) {}

  std::uint64_t End() const { return file_.size(); }
  /// The position after the record at `p` along the scans' framing.
  std::uint64_t Step(std::uint64_t p) const;
  /// The type byte at `p` (p < End()).
  std::uint8_t TypeAt(std::uint64_t p) const { return file_[static_cast<std::size_t>(p)]; }
  /// The payload bytes present of the record at `p`.
  Bytes PayloadAt(std::uint64_t p) const;
  /// The payload length the record at `p` declares (2 x its length byte; 0
  /// when the file ends before the length byte).
  std::uint32_t DeclaredLengthAt(std::uint64_t p) const;

  /// The first record position q at or after `p` along the chain from `p`
  /// whose type is in `types`; End() when none.
  std::uint64_t FirstOf(const TypeSet& types, std::uint64_t p);

  /// The last Text record between `p` and the first tool change along the
  /// chain, and that tool change (End() when none).
  struct PartTextHit {
    std::optional<std::uint64_t> lastText;
    std::uint64_t toolChange;
  };
  PartTextHit PartText(std::uint64_t p);

  /// The first tool change (199 or 201) at or after `p` whose tool number
  /// differs from `toolNumber`; End() when none.
  std::uint64_t NextDifferentToolChange(std::uint64_t p, std::int32_t toolNumber);

  /// The tool number of the tool change at `p`: the int16 at 6 of a
  /// ToolChangeShort (sign-extended), the int32 at 60 of a ToolChange, read
  /// from the payload padded with zeros to its layout.
  std::int32_t ToolNumberAt(std::uint64_t p) const;

 private:
  using Memo = std::unordered_map<std::uint64_t, std::uint64_t>;
  struct SetMemo {
    TypeSet types;
    Memo next;
  };
  Memo& MemoFor(const TypeSet& types);
  /// For a Text position: the last Text before the first tool change from it.
  std::uint64_t LastTextFrom(std::uint64_t textPosition);
  /// For a tool-change position: the next one whose number differs from its own.
  std::uint64_t NextDifferentFrom(std::uint64_t changePosition);

  Bytes file_;
  std::vector<std::unique_ptr<SetMemo>> memos_;
  Memo lastText_;
  Memo nextDifferent_;
  std::vector<std::uint64_t> path_;
};

}  // namespace inc
