#include "inc/IncReader.h"

#include "inc/IncErrors.h"

namespace inc {

Bytes IncReader::ReadSpan(std::size_t count) {
  const std::uint64_t left = file_.size() - position_;
  const std::size_t n = count < left ? count : static_cast<std::size_t>(left);
  Bytes bytes = file_.subspan(static_cast<std::size_t>(position_), n);
  position_ += n;
  return bytes;
}

bool IncReader::CheckHeader() {
  SeekTo(0);
  Bytes header = ReadSpan(kHeaderBytes);
  return header.size() == kHeaderBytes && I16(header, 0) == kHeaderMagic && I16(header, 2) == kHeaderVersion;
}

std::optional<RecordHeader> IncReader::ReadRecordHeader() {
  if (AtEnd()) return std::nullopt;
  RecordHeader header;
  header.type = file_[position_++];
  if (AtEnd()) throw FormatError();
  header.lengthBytes = 2u * file_[position_++];
  return header;
}

Bytes IncReader::ReadFixedPayload(std::uint32_t lengthBytes, std::uint32_t requiredBytes) {
  std::optional<Bytes> payload = ReadCheckedPayload(lengthBytes, requiredBytes);
  if (!payload) ThrowInvalidRecord();
  return *payload;
}

std::optional<Bytes> IncReader::ReadCheckedPayload(std::uint32_t lengthBytes, std::uint32_t requiredBytes) {
  if (lengthBytes != requiredBytes) return std::nullopt;
  Bytes payload = ReadSpan(requiredBytes);
  if (payload.size() != requiredBytes) return std::nullopt;
  return payload;
}

Bytes IncReader::ReadWholePayload(std::uint32_t lengthBytes) {
  Bytes payload = ReadSpan(lengthBytes);
  if (payload.size() != lengthBytes) throw FormatError();
  return payload;
}

std::optional<Bytes> IncReader::FindRecord(std::uint8_t type, bool restore) {
  const std::uint64_t start = position_;
  while (!AtEnd()) {
    const std::uint8_t found = file_[position_++];
    // A missing length byte reads as length 0 here, as a scan's byte read would.
    const std::uint32_t length = AtEnd() ? 0 : 2u * file_[position_++];
    Bytes payload = ReadSpan(length);
    if (found == type) {
      if (restore) position_ = start;
      return payload;
    }
  }
  position_ = start;
  return std::nullopt;
}

}  // namespace inc
