#pragma once
// Reads the INC file's bytes in memory through one file position. The
// dispatch loop advances it record by record; lookahead scans move it ahead
// and put it back.

#include <cstdint>
#include <optional>
#include <span>

#include "inc/ByteFields.h"
#include "inc/ScanIndex.h"

namespace inc {

inline constexpr std::size_t kHeaderBytes = 94;
inline constexpr std::int16_t kHeaderMagic = -6425;
inline constexpr std::int16_t kHeaderVersion = 302;

struct RecordHeader {
  std::uint8_t type = 0;
  std::uint32_t lengthBytes = 0;  ///< 2 x the length byte, 0 to 510
};

class IncReader {
 public:
  explicit IncReader(Bytes file) : file_(file), scans_(file) {}

  std::uint64_t Length() const { return file_.size(); }
  std::uint64_t Position() const { return position_; }
  bool AtEnd() const { return position_ >= file_.size(); }
  Bytes FileBytes() const { return file_; }

  /// The next up to `count` bytes without copying; fewer only at the end.
  Bytes ReadSpan(std::size_t count);
  /// Absolute move; a position past the end reads as the end of the file.
  void SeekTo(std::uint64_t offset) { position_ = offset < file_.size() ? offset : file_.size(); }
  void Skip(std::uint64_t count) { SeekTo(count < file_.size() - position_ ? position_ + count : file_.size()); }

  /// True when the 94-byte header at offset 0 has the right magic and version;
  /// leaves the position after the header.
  bool CheckHeader();

  /// The next record's type and length; nullopt at the end of the file.
  /// @throw FormatError when the type byte has no length byte.
  std::optional<RecordHeader> ReadRecordHeader();

  /// The next type byte without moving, or -1 at the end of the file.
  int PeekRecordType() const { return position_ < file_.size() ? file_[position_] : -1; }

  /// @throw std::runtime_error "Invalid INC record encountered" when the
  /// lengths differ or the payload is cut off.
  Bytes ReadFixedPayload(std::uint32_t lengthBytes, std::uint32_t requiredBytes);
  /// As ReadFixedPayload, but answers nullopt instead of raising.
  std::optional<Bytes> ReadCheckedPayload(std::uint32_t lengthBytes, std::uint32_t requiredBytes);
  /// Reads a whole payload whose length the header gave.
  /// @throw FormatError when it is cut off.
  Bytes ReadWholePayload(std::uint32_t lengthBytes);

  /// Reads records forward until one of `type`; answers its payload (the
  /// bytes present, at most its length) or nullopt at the end of the file, in
  /// which case the position is put back. With `restore` the position is put
  /// back after a find as well.
  std::optional<Bytes> FindRecord(std::uint8_t type, bool restore);

  /// The lookahead scans' index over this file (inc/ScanIndex.h).
  ScanIndex& Scans() { return scans_; }

 private:
  Bytes file_;
  std::uint64_t position_ = 0;
  ScanIndex scans_;
};

}  // namespace inc
