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
// remembered along the walk that found it (see inc/WalkMemo.h): a later walk
// from inside a walked stretch meets a remembered position within a few dozen
// steps, so the total work stays linear in the file size however often the
// scans run, and the memory stays bounded.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "inc/ByteFields.h"
#include "inc/ByteSource.h"
#include "inc/Payload.h"
#include "inc/WalkMemo.h"

namespace quorlan::inc {

using TypeSet = std::bitset<256>;

TypeSet MakeTypeSet(std::initializer_list<std::uint8_t> types);

class ScanIndex {
 public:
  /// Reads ahead through a window of `windowBytes` of its own.
  ScanIndex(const ByteSource& source, std::size_t windowBytes = ReadWindows{}.scanBytes);
  ScanIndex(const ScanIndex&) = delete;
  ScanIndex& operator=(const ScanIndex&) = delete;

  std::uint64_t End() const { return window_.Size(); }
  /// The position after the record at `p` along the scans' framing.
  std::uint64_t Step(std::uint64_t p);
  /// The type byte at `p`, or nullopt where the file ends (also early, when
  /// it shrank after it was opened).
  std::optional<std::uint8_t> TypeAt(std::uint64_t p);
  /// The payload bytes present of the record at `p`.
  Payload PayloadAt(std::uint64_t p);
  /// The payload length the record at `p` declares (2 x its length byte; 0
  /// when the file ends before the length byte).
  std::uint32_t DeclaredLengthAt(std::uint64_t p);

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

  /// The first tool change (ToolChange or ToolChangeShort) at or after `p` whose tool number
  /// differs from `toolNumber`; End() when none.
  std::uint64_t NextDifferentToolChange(std::uint64_t p, std::int32_t toolNumber);

  /// The tool number of the tool change at `p`: the int16 at 6 of a
  /// ToolChangeShort (sign-extended), the int32 at 60 of a ToolChange, read
  /// from the payload padded with zeros to its layout.
  std::int32_t ToolNumberAt(std::uint64_t p);

  /// No scan starts before `floor` any more: what is remembered there goes.
  void Forget(std::uint64_t floor);

  /// `report` hears the position reached every few MiB of walking into
  /// parts of the file no walk has reached before (a long look ahead).
  void SetWalkProgress(std::function<void(std::uint64_t)> report) { report_ = std::move(report); }

 private:
  struct SetMemo {
    TypeSet types;
    WalkMemo answers;
  };
  WalkMemo& MemoFor(const TypeSet& types);
  /// The type byte and the declared payload length of the record at `p`,
  /// read in place when the window holds both; false where the file ends.
  bool HeaderAt(std::uint64_t p, std::uint8_t& type, std::uint32_t& lengthBytes) {
    if (held_.Covers(p, 2)) {
      const std::uint8_t* at = held_.At(p);
      type = at[0];
      lengthBytes = 2u * at[1];
      return true;
    }
    return HeaderFromWindow(p, type, lengthBytes);
  }
  bool HeaderFromWindow(std::uint64_t p, std::uint8_t& type, std::uint32_t& lengthBytes);
  /// Every read of the window goes here, so that what it holds is known.
  Bytes WindowAt(std::uint64_t p, std::size_t count);
  /// The position after a record at `p` of `lengthBytes`, reported when it
  /// reaches new ground.
  std::uint64_t After(std::uint64_t p, std::uint32_t lengthBytes) {
    const std::uint64_t next = p + 2 + lengthBytes;
    if (next >= reportAt_) Report(next);
    return next < End() ? next : End();
  }
  void Report(std::uint64_t next);
  /// For a Text position: the last Text before the first tool change from it.
  std::uint64_t LastTextFrom(std::uint64_t textPosition);
  /// For a tool-change position: the next one whose number differs from its own.
  std::uint64_t NextDifferentFrom(std::uint64_t changePosition);

  ByteWindow window_;
  HeldBytes held_;  // what the window holds since its last read
  std::vector<SetMemo> memos_;
  WalkMemo lastText_;
  WalkMemo nextDifferent_;
  std::vector<std::uint64_t> kept_;
  std::function<void(std::uint64_t)> report_;
  std::uint64_t reportAt_ = 0;  // the next position worth reporting
};

}  // namespace quorlan::inc
