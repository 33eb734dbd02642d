/*
 * Holds the reader's less frequent paths: the file header, reads the held bytes cannot answer,
 * length-checked payloads and the forward search. Window reads go through WindowAt, which keeps
 * held_ in step for the inline code. A record is counted when its header is taken, and later
 * payload reads note their faults in that same record, so the header has to be read first.
 */
#include "inc/IncReader.h"

#include <array>

#include "inc/IncErrors.h"

namespace quorlan::inc {

IncReader::IncReader(const ByteSource& source, const ReadWindows& windows)
    : source_(source), window_(source_, windows.loopBytes), scans_(source_, windows.scanBytes) {}

// source_ refers to the reader's own memory_, which is declared earlier and so exists by then.
IncReader::IncReader(Bytes bytes, const ReadWindows& windows)
    : memory_(std::in_place, bytes),
      source_(*memory_),
      window_(source_, windows.loopBytes),
      scans_(source_, windows.scanBytes) {}

Bytes IncReader::WindowAt(std::uint64_t offset, std::size_t count) {
  const Bytes bytes = window_.At(offset, count);
  // Refreshed after every window read, since a refill may have replaced the bytes that held_
  // described.
  held_ = window_.HeldNow();
  return bytes;
}

Bytes IncReader::ReadSpan(std::size_t count) {
  const Bytes bytes = WindowAt(position_, count);
  // Moves by the bytes received, so a short read stops at the end of the file.
  position_ += bytes.size();
  return bytes;
}

bool IncReader::CheckHeader() {
  SeekTo(0);
  const Bytes header = ReadSpan(kHeaderBytes);
  // Cleared before the length check, as a fault noted earlier would be wiped with it.
  lastRecord_ = RecordLocation{};
  if (header.size() != kHeaderBytes)
    NoteLengthFault({LengthFault::Kind::CutOff, static_cast<std::uint32_t>(header.size()), kHeaderBytes});
  return header.size() == kHeaderBytes && I16(header, 0) == kHeaderMagic && I16(header, 2) == kHeaderVersion;
}

std::uint32_t IncReader::ReadHeaderWordFromWindow() {
  const Bytes bytes = WindowAt(position_, 2);
  if (bytes.empty()) return kNoHeader;
  // Taken before the length byte is checked, so that the error below points at this record and not
  // the one before.
  TakeRecord(position_, bytes[0]);
  if (bytes.size() < 2) {
    position_ += 1;
    NoteLengthFault({LengthFault::Kind::NoLengthByte, 0, 0});
    throw FormatError();
  }
  position_ += 2;
  // Type 5 with length byte 3 gives 5 + (6 << 8) = 1541. The largest word, 130815, stays far below
  // kNoHeader.
  return bytes[0] | 2u * bytes[1] << 8;
}

int IncReader::PeekRecordType() {
  if (Holds(1)) return *HeldAt();
  const Bytes bytes = WindowAt(position_, 1);
  return bytes.empty() ? -1 : bytes[0];
}

Payload IncReader::ReadFixedPayload(std::uint32_t lengthBytes, std::uint32_t requiredBytes) {
  std::optional<Payload> payload = ReadCheckedPayload(lengthBytes, requiredBytes);
  if (!payload) ThrowInvalidRecord();
  return *payload;
}

std::optional<Payload> IncReader::ReadCheckedPayload(std::uint32_t lengthBytes, std::uint32_t requiredBytes) {
  // A wrong length is found before reading, which leaves the position at the payload; a cut-off
  // payload has already been consumed.
  if (lengthBytes != requiredBytes) {
    NoteLengthFault({LengthFault::Kind::WrongLength, lengthBytes, requiredBytes});
    return std::nullopt;
  }
  Payload payload = ReadPayload(requiredBytes);
  if (payload.size() != requiredBytes) {
    NoteLengthFault({LengthFault::Kind::CutOff, static_cast<std::uint32_t>(payload.size()), requiredBytes});
    return std::nullopt;
  }
  return payload;
}

Payload IncReader::ReadWholePayload(std::uint32_t lengthBytes) {
  Payload payload = ReadPayload(lengthBytes);
  if (payload.size() != lengthBytes) {
    NoteLengthFault({LengthFault::Kind::CutOff, static_cast<std::uint32_t>(payload.size()), lengthBytes});
    throw FormatError();
  }
  return payload;
}

std::optional<Payload> IncReader::FindRecord(std::uint8_t type, bool restore) {
  const std::uint64_t start = position_;
  // The records passed over count as taken only when the position stays
  // after the find; their counts wait here until then.
  std::uint64_t passed = 0;
  std::array<std::uint64_t, 256> passedByType{};
  for (;;) {
    const std::uint64_t recordStart = position_;
    const Bytes header = ReadSpan(2);
    if (header.empty()) break;
    // A missing length byte reads as length 0 here, as a scan's byte read would.
    const std::uint8_t found = header[0];
    const std::uint32_t length = header.size() > 1 ? 2u * header[1] : 0u;
    if (found != type) {
      // Skip stops at the end of the file, so a cut-off record leads to an empty header and ends
      // the loop.
      Skip(length);
      ++passed;
      ++passedByType[found];
      continue;
    }
    Payload payload = ReadPayload(length);
    if (restore) {
      position_ = start;
    } else {
      // Added before TakeRecord so that the found record gets its true number: 10 taken and 3
      // passed over make it 14.
      lastRecordNumber_ += passed;
      for (std::size_t code = 0; code < passedByType.size(); ++code) recordsByType_[code] += passedByType[code];
      TakeRecord(recordStart, found);
    }
    return payload;
  }
  position_ = start;
  return std::nullopt;
}

}  // namespace quorlan::inc
