#pragma once
// Reads the INC records through one file position. The dispatch loop
// advances it record by record; lookahead scans move ahead on their own (the
// scan index) and leave it where it was. Bytes come through a window that a
// later read may refill in place, so every read answers a copy (inc/Payload.h).
// The record headers and payloads the window holds already are read in
// place, inline: the loop reads millions of them.

#include <array>
#include <cstdint>
#include <optional>

#include "inc/ByteFields.h"
#include "inc/ByteSource.h"
#include "inc/IncErrors.h"
#include "inc/Payload.h"
#include "inc/ScanIndex.h"

namespace quorlan::inc {

inline constexpr std::size_t kHeaderBytes = 94;
inline constexpr std::int16_t kHeaderMagic = -6425;
inline constexpr std::int16_t kHeaderVersion = 302;

struct RecordHeader {
  std::uint8_t type = 0;
  std::uint32_t lengthBytes = 0;  ///< 2 x the length byte, 0 to 510
};

class IncReader {
 public:
  /// Reads `source`, which must outlive the reader.
  explicit IncReader(const ByteSource& source, const ReadWindows& windows = {});
  /// Reads bytes in memory, which must outlive the reader.
  explicit IncReader(Bytes bytes, const ReadWindows& windows = {});
  IncReader(const IncReader&) = delete;
  IncReader& operator=(const IncReader&) = delete;

  /// The file's length when it was opened (the progress range).
  std::uint64_t Length() const { return window_.Size(); }
  std::uint64_t Position() const { return position_; }
  bool AtEnd() const { return position_ >= Length(); }

  /// The next up to `count` bytes (count <= kPayloadBytesMax); fewer only at
  /// the end.
  Payload ReadPayload(std::size_t count) {
    if (Holds(count)) {
      Payload payload(Bytes(HeldAt(), count));
      position_ += count;
      return payload;
    }
    return Payload(ReadSpan(count));
  }
  /// Absolute move; a position past the end reads as the end of the file.
  void SeekTo(std::uint64_t offset) { position_ = offset < Length() ? offset : Length(); }
  void Skip(std::uint64_t count) { SeekTo(count < Length() - position_ ? position_ + count : Length()); }

  /// True when the 94-byte header at offset 0 has the right magic and version;
  /// leaves the position after the header.
  bool CheckHeader();

  /// The next record's type and length; nullopt at the end of the file.
  /// @throw FormatError when the type byte has no length byte.
  std::optional<RecordHeader> ReadRecordHeader() {
    const std::uint32_t word = ReadHeaderWord();
    if (word == kNoHeader) return std::nullopt;
    return RecordHeader{static_cast<std::uint8_t>(word), word >> 8};
  }

  /// The next type byte without moving, or -1 at the end of the file.
  int PeekRecordType();

  /// @throw InvalidRecordError ("Invalid INC record encountered") when the
  /// lengths differ or the payload is cut off.
  Payload ReadFixedPayload(std::uint32_t lengthBytes, std::uint32_t requiredBytes);
  /// As ReadFixedPayload, but answers nullopt instead of raising.
  std::optional<Payload> ReadCheckedPayload(std::uint32_t lengthBytes, std::uint32_t requiredBytes);
  /// Reads a whole payload whose length the header gave.
  /// @throw FormatError when it is cut off.
  Payload ReadWholePayload(std::uint32_t lengthBytes);

  /// Reads records forward until one of `type`; answers its payload (the
  /// bytes present, at most its length) or nullopt at the end of the file, in
  /// which case the position is put back. With `restore` the position is put
  /// back after a find as well.
  std::optional<Payload> FindRecord(std::uint8_t type, bool restore);

  /// The record taken last (its header read by ReadRecordHeader or a
  /// consuming FindRecord), with the length fault a payload read found in it;
  /// after CheckHeader, the header (number 0). Where a failure is reported.
  const RecordLocation& LastRecord() const { return lastRecord_; }
  /// For reads outside the reader that find the record's length wrong.
  void NoteLengthFault(LengthFault fault) { lastRecord_.length = fault; }
  /// Records taken so far, in all and by type code; the lookahead scans and
  /// a FindRecord that puts the position back take none.
  std::uint64_t RecordsRead() const { return lastRecordNumber_; }
  const std::array<std::uint64_t, 256>& RecordsByType() const { return recordsByType_; }

  /// The lookahead scans' index over this file (inc/ScanIndex.h). The reader
  /// never goes back, so what the index knows of earlier positions is dropped.
  ScanIndex& Scans() {
    scans_.Forget(position_);
    return scans_;
  }

 private:
  /// The next up to `count` bytes in the window: valid until the next read.
  Bytes ReadSpan(std::size_t count);
  /// The window's bytes from `offset`, at most `count`; notes what it holds then.
  Bytes WindowAt(std::uint64_t offset, std::size_t count);
  // A header as one word, the type in the low byte and the length in bytes
  // above it, so that it stays in a register on the way to the loop.
  static constexpr std::uint32_t kNoHeader = 0xffffffff;  // no length is 2^24 - 1
  std::uint32_t ReadHeaderWord() {
    if (Holds(2)) {
      const std::uint8_t* at = HeldAt();
      const std::uint8_t type = at[0];
      const std::uint32_t lengthBytes = 2u * at[1];
      TakeRecord(position_, type);
      position_ += 2;
      return type | lengthBytes << 8;
    }
    return ReadHeaderWordFromWindow();
  }
  std::uint32_t ReadHeaderWordFromWindow();
  /// Whether the window holds the next `count` bytes; then HeldAt() is where they are.
  bool Holds(std::size_t count) const { return held_.Covers(position_, count); }
  const std::uint8_t* HeldAt() const { return held_.At(position_); }
  /// Counts a record whose type byte is at `offset`.
  void TakeRecord(std::uint64_t offset, std::uint8_t type) {
    // Field by field: a whole new location built on the stack and copied
    // would be read back wider than it was stored, for every record.
    lastRecord_.offset = offset;
    lastRecord_.number = ++lastRecordNumber_;
    lastRecord_.type = type;
    lastRecord_.length.reset();
    ++recordsByType_[type];
  }

  std::optional<MemorySource> memory_;
  const ByteSource& source_;
  ByteWindow window_;
  HeldBytes held_;  // what the window held at its last read
  std::uint64_t position_ = 0;
  ScanIndex scans_;
  RecordLocation lastRecord_;
  std::uint64_t lastRecordNumber_ = 0;
  std::array<std::uint64_t, 256> recordsByType_{};
};

}  // namespace quorlan::inc
