/*
 * Builds random INC files, from well-formed ones to damaged ones, for comparing the dump with the
 * converter. AnyFile and NamedFormFile lay down a header and then let AppendRecord add records,
 * whose payloads come from LayoutPayload or from free bytes. The namedOnly flag runs through these
 * calls and keeps out whatever a named form could not express. Mutate damages a finished file. The
 * files of a seed depend on the order of the random draws, so adding or moving a draw changes the
 * files that follow.
 */
#include "tests/incdump/GeneratedFiles.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"
#include "tools/incdump/LayoutFields.h"

namespace quorlan {

namespace dumptest {

Bytes FileGenerator::Header() {
  Bytes header(inc::kHeaderBytes, 0);
  inc::PutLE(std::span(header), 0, inc::kHeaderMagic);
  inc::PutLE(std::span(header), 2, inc::kHeaderVersion);
  // The random byte can equal the one it replaces, so the header may still be right.
  if (Chance(8)) header[Below(4)] = Byte();                     // a wrong magic or version
  if (Chance(6)) header[4 + Below(90)] = Byte();                // bytes the converter never reads
  // The new size runs from 0 to the full header, so this may also cut nothing.
  if (Chance(40)) header.resize(Below(inc::kHeaderBytes + 1));  // a file that ends in its header
  return header;
}

std::uint8_t FileGenerator::KnownType() {
  // Draws again until the type has a name in the record table.
  for (;;) {
    const std::uint8_t type = Byte();
    if (!inc::RecordType(type).name.empty()) return type;
  }
}

float FileGenerator::Float(bool namedOnly) {
  // Cases 0 and 1 give readable decimals, eighths from -1250 to 1250 and thousandths from -1000 to
  // 1000. The default takes any bit pattern, NaNs included.
  switch (Below(6)) {
    case 0: return static_cast<float>(static_cast<int>(Below(20001)) - 10000) / 8.0f;
    case 1: return static_cast<float>(static_cast<int>(Below(2000001)) - 1000000) / 1000.0f;
    case 2: {
      const float specials[] = {0.0f,
                                -0.0f,
                                std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::denorm_min(),
                                std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::lowest()};
      return specials[Below(std::size(specials))];
    }
    default: {
      const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
      // A named form has no word for a NaN, so a plain number replaces it.
      return namedOnly && std::isnan(value) ? 1.0f : value;
    }
  }
}

double FileGenerator::Double(bool namedOnly) {
  if (Below(3) == 0) return static_cast<double>(static_cast<int>(Below(2000001)) - 1000000) / 1e6;
  const std::uint64_t bits = static_cast<std::uint64_t>(random_()) << 32 | random_();
  const double value = std::bit_cast<double>(bits);
  return namedOnly && std::isnan(value) ? -2.5 : value;
}

/// A payload of the type's layout length with random values in its fields;
/// the bytes between fields stay zero.
Bytes FileGenerator::LayoutPayload(std::uint8_t type, bool namedOnly) {
  Bytes payload(inc::RecordType(type).payloadBytes, 0);
  const inc::MutableBytes p(payload);
  for (const inc::AnyField& f : incdump::LayoutFields(type)) {
    // Reserved fields stay zero so that the record can keep its named form.
    if (namedOnly && f.name.starts_with("reserved")) continue;
    switch (f.kind) {
      case inc::FieldKind::I8:
      case inc::FieldKind::U8: inc::PutLE(p, f.offset, Byte()); break;
      case inc::FieldKind::I16:
      case inc::FieldKind::U16: inc::PutLE(p, f.offset, static_cast<std::uint16_t>(random_())); break;
      case inc::FieldKind::I32:
      case inc::FieldKind::U32:
        inc::PutLE(p, f.offset, Chance(2) ? Below(100) : static_cast<std::uint32_t>(random_()));
        break;
      case inc::FieldKind::F32: inc::PutLE(p, f.offset, Float(namedOnly)); break;
      case inc::FieldKind::F64: inc::PutLE(p, f.offset, Double(namedOnly)); break;
      case inc::FieldKind::F32x3:
      case inc::FieldKind::F64x3: break;  // LayoutFields gives their components
      case inc::FieldKind::Text: {
        // The length may be 0 or the full width, so a text can fill its field without a closing
        // zero.
        const std::size_t length = Below(static_cast<std::uint32_t>(f.width + 1));
        for (std::size_t i = 0; i < length; ++i) payload[f.offset + i] = Chance(3) ? Byte() : 'A' + Below(26);
        break;
      }
    }
  }
  return payload;
}

void FileGenerator::AppendRecord(Bytes& file, bool namedOnly) {
  std::uint8_t type = namedOnly || Below(10) > 0 ? KnownType() : Byte();
  const inc::RecordTypeInfo& info = inc::RecordType(type);
  Bytes payload;
  std::uint8_t lengthWords = 0;
  if (info.check == inc::PayloadCheck::None) {
    // No payload follows even when this length is not zero, which tests that both readers ignore
    // it.
    if (!namedOnly && Chance(5)) lengthWords = Byte();  // the loop does not read it
  } else if (info.payloadBytes == 0 || (!namedOnly && Chance(8))) {
    // Texts, unknown types and wrong lengths: any even count of any bytes.
    payload.resize(2 * Below(namedOnly ? 40 : 256));
    for (std::uint8_t& b : payload) b = Chance(2) ? 'A' + Below(26) : Byte();
    // At most 2 * 255 = 510 bytes were drawn, so the word count still fits in one byte.
    lengthWords = static_cast<std::uint8_t>(payload.size() / 2);
  } else {
    payload = LayoutPayload(type, namedOnly);
    lengthWords = static_cast<std::uint8_t>(payload.size() / 2);
  }
  file.push_back(type);
  file.push_back(lengthWords);
  file.insert(file.end(), payload.begin(), payload.end());
}

Bytes FileGenerator::AnyFile(int records) {
  Bytes file = Header();
  // Records appended to a cut header would fill up its missing bytes and be read as part of it.
  if (file.size() < inc::kHeaderBytes) return file;
  for (int i = 0; i < records; ++i) AppendRecord(file, false);
  if (Chance(4)) file.push_back(Byte());                                                          // no length byte
  // Drops 1 to 3 bytes; the size check keeps the whole header and at least one byte after it.
  if (Chance(4) && file.size() > inc::kHeaderBytes + 3) file.resize(file.size() - 1 - Below(3));  // cut off
  return file;
}

// The header is always intact here and the records are drawn with namedOnly set, so damage comes
// only from a later Mutate.
Bytes FileGenerator::NamedFormFile(int records) {
  Bytes file(inc::kHeaderBytes, 0);
  inc::PutLE(std::span(file), 0, inc::kHeaderMagic);
  inc::PutLE(std::span(file), 2, inc::kHeaderVersion);
  for (int i = 0; i < records; ++i) AppendRecord(file, true);
  return file;
}

Bytes FileGenerator::Mutate(Bytes file) {
  const int mutations = 1 + static_cast<int>(Below(3));
  for (int m = 0; m < mutations; ++m) {
    // The position may equal the size, which lets the insertions below append at the end.
    const std::uint32_t at = Below(static_cast<std::uint32_t>(file.size() + 1));
    switch (Below(5)) {
      case 0:
        // The XOR value is never 0, so the chosen byte really changes; an empty file has no byte
        // to change.
        if (!file.empty())
          file[std::min<std::size_t>(at, file.size() - 1)] ^= static_cast<std::uint8_t>(1 + Below(255));
        break;
      case 1: file.resize(at); break;
      case 2: {
        Bytes inserted(1 + Below(8));
        for (std::uint8_t& b : inserted) b = Byte();
        file.insert(file.begin() + at, inserted.begin(), inserted.end());
        break;
      }
      case 3:
        // Removes up to 16 bytes. The end is clamped to the file, so a position at the end removes
        // nothing.
        file.erase(file.begin() + at, file.begin() + std::min<std::size_t>(file.size(), at + 1 + Below(16)));
        break;
      default: {
        const std::size_t length = std::min<std::size_t>(file.size() - at, 1 + Below(64));
        // The run is copied out first, because inserting a vector's own range into itself is not
        // allowed. It then lands at any position, repeating up to 64 bytes.
        const Bytes run(file.begin() + at, file.begin() + static_cast<std::ptrdiff_t>(at + length));
        const std::uint32_t to = Below(static_cast<std::uint32_t>(file.size() + 1));
        file.insert(file.begin() + to, run.begin(), run.end());
      }
    }
  }
  return file;
}

}  // namespace dumptest

}  // namespace quorlan
