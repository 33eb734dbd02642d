#include "inc/IncReader.h"

#include <array>

#include "inc/IncErrors.h"

namespace inc {
namespace {

// The loop reads in big pieces; the scans keep a window of their own.
constexpr std::size_t kReadWindowBytes = 1 << 20;

}  // namespace

IncReader::IncReader(const ByteSource& source) : source_(source), window_(source_, kReadWindowBytes), scans_(source_) {}

IncReader::IncReader(Bytes bytes)
    : memory_(std::in_place, bytes), source_(*memory_), window_(source_, kReadWindowBytes), scans_(source_) {}

Bytes IncReader::ReadSpan(std::size_t count) {
  const Bytes bytes = window_.At(position_, count);
  position_ += bytes.size();
  return bytes;
}

void IncReader::TakeRecord(std::uint64_t offset, std::uint8_t type) {
  lastRecord_ = RecordLocation{offset, ++lastRecordNumber_, type, std::nullopt};
  ++recordsByType_[type];
}

bool IncReader::CheckHeader() {
  SeekTo(0);
  const Bytes header = ReadSpan(kHeaderBytes);
  lastRecord_ = RecordLocation{};
  if (header.size() != kHeaderBytes)
    NoteLengthFault({LengthFault::Kind::kCutOff, static_cast<std::uint32_t>(header.size()), kHeaderBytes});
  return header.size() == kHeaderBytes && I16(header, 0) == kHeaderMagic && I16(header, 2) == kHeaderVersion;
}

std::optional<RecordHeader> IncReader::ReadRecordHeader() {
  const Bytes bytes = window_.At(position_, 2);
  if (bytes.empty()) return std::nullopt;
  TakeRecord(position_, bytes[0]);
  if (bytes.size() < 2) {
    position_ += 1;
    NoteLengthFault({LengthFault::Kind::kNoLengthByte, 0, 0});
    throw FormatError();
  }
  position_ += 2;
  return RecordHeader{bytes[0], 2u * bytes[1]};
}

int IncReader::PeekRecordType() {
  const Bytes bytes = window_.At(position_, 1);
  return bytes.empty() ? -1 : bytes[0];
}

Bytes IncReader::ReadFixedPayload(std::uint32_t lengthBytes, std::uint32_t requiredBytes) {
  std::optional<Bytes> payload = ReadCheckedPayload(lengthBytes, requiredBytes);
  if (!payload) ThrowInvalidRecord();
  return *payload;
}

std::optional<Bytes> IncReader::ReadCheckedPayload(std::uint32_t lengthBytes, std::uint32_t requiredBytes) {
  if (lengthBytes != requiredBytes) {
    NoteLengthFault({LengthFault::Kind::kWrongLength, lengthBytes, requiredBytes});
    return std::nullopt;
  }
  Bytes payload = ReadSpan(requiredBytes);
  if (payload.size() != requiredBytes) {
    NoteLengthFault({LengthFault::Kind::kCutOff, static_cast<std::uint32_t>(payload.size()), requiredBytes});
    return std::nullopt;
  }
  return payload;
}

Bytes IncReader::ReadWholePayload(std::uint32_t lengthBytes) {
  Bytes payload = ReadSpan(lengthBytes);
  if (payload.size() != lengthBytes) {
    NoteLengthFault({LengthFault::Kind::kCutOff, static_cast<std::uint32_t>(payload.size()), lengthBytes});
    throw FormatError();
  }
  return payload;
}

std::optional<Bytes> IncReader::FindRecord(std::uint8_t type, bool restore) {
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
    Bytes payload = ReadSpan(length);
    if (found != type) {
      ++passed;
      ++passedByType[found];
      continue;
    }
    if (restore) {
      position_ = start;
    } else {
      lastRecordNumber_ += passed;
      for (std::size_t code = 0; code < passedByType.size(); ++code) recordsByType_[code] += passedByType[code];
      TakeRecord(recordStart, found);
    }
    return payload;
  }
  position_ = start;
  return std::nullopt;
}

}  // namespace inc
