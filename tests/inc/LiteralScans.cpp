/*
 * Answers questions about records further ahead in a file by walking from the reader's current
 * position, one record at a time. Each scan creates a Restore first, reads a type and length, and
 * then reads or skips the payload so that the next header is read from the right byte. The walk
 * ends at the record that settles the answer or at the end of the file, and the destructor of
 * Restore then moves the reader back. Because of this, scans can be called one after another from
 * the same place, as NextToolChangeIsTurret does.
 */
#include "tests/inc/LiteralScans.h"

#include <cmath>
#include <limits>

#include "inc/RecordTypes.h"
#include "inc/ScanIndex.h"

namespace quorlan {

namespace literal {
namespace {

struct Record {
  std::uint8_t type;
  std::uint32_t length;  // from the length byte; 0 when it is missing
};

/// Type byte and length byte, or nothing at the end of the file.
std::optional<Record> ReadHeader(inc::IncReader& reader) {
  // ReadPayload stops at the end of the file without throwing, so a lone last type byte comes back
  // as a one-byte payload and becomes a record of length 0. ReadRecordHeader would throw there.
  // The length byte counts 16-bit words, hence the doubling.
  const inc::Payload header = reader.ReadPayload(2);
  if (header.empty()) return std::nullopt;
  return Record{header[0], header.size() > 1 ? 2u * header[1] : 0u};
}

// Puts the position back on every way out of a scan, early returns and exceptions included. It
// keeps a reference, so the reader has to outlive it.
class Restore {
 public:
  explicit Restore(inc::IncReader& reader) : reader_(reader), start_(reader.Position()) {}
  ~Restore() { reader_.SeekTo(start_); }

 private:
  inc::IncReader& reader_;
  std::uint64_t start_;
};

}  // namespace

// Each Text record replaces the one before it, so the last one ahead of the first tool change
// wins, and the given text remains if there is none. Units are set by a tool change alone and
// otherwise stay empty.
inc::PartTextScan ScanPartText(inc::IncReader& reader, std::string text) {
  Restore restore(reader);
  inc::PartTextScan result;
  result.text = std::move(text);
  while (auto r = ReadHeader(reader)) {
    const inc::Payload payload = reader.ReadPayload(r->length);
    if (r->type == inc::type::Text) {
      result.text = inc::ReadText(payload, 0, payload.size());
    } else if (r->type == inc::type::ToolChangeShort) {
      const auto b = inc::PaddedLayout<36>(payload);
      // Units are bit 2 here: 0x0004 gives 1, while 0x003B gives 0 although its other low bits are
      // set. The long form below keeps them in bit 0 of another field.
      result.units = (inc::U16(b, 32) >> 2) & 1;
      result.number = inc::I16(b, 0);
      break;
    } else if (r->type == inc::type::ToolChange) {
      const auto b = inc::PaddedLayout<196>(payload);
      result.units = inc::I32(b, 44) & 1;
      result.number = inc::I32(b, 48);
      break;
    }
  }
  return result;
}

std::int32_t ScanCycleKind(inc::IncReader& reader) {
  Restore restore(reader);
  while (auto r = ReadHeader(reader)) {
    // The code is read unsigned, so 0xFFFF becomes 65535 and cannot be mistaken for the -1 that
    // means no cycle follows.
    if (r->type == inc::type::CycleParameters || r->type == inc::type::CycleParametersExtended)
      return inc::U16(inc::PaddedLayout<72>(reader.ReadPayload(r->length)), 0);
    reader.Skip(r->length);
  }
  return -1;
}

// The first WireSettings record decides, even a malformed one; later ones are not looked at. The
// caller's counter is added to and not reset.
std::int32_t ScanWireValue(inc::IncReader& reader, int& messages) {
  Restore restore(reader);
  while (auto r = ReadHeader(reader)) {
    if (r->type != inc::type::WireSettings) {
      reader.Skip(r->length);
      continue;
    }
    const inc::Payload payload = reader.ReadPayload(r->length);
    // The first comparison catches a wrong length byte, the second a record cut off by the end of
    // the file.
    if (r->length != 40 || payload.size() != 40) {
      ++messages;
      return -1;
    }
    // Halves round upwards: 2.5 gives 3 and -2.5 gives -2.
    const double rounded = std::floor(static_cast<double>(inc::F32(payload, 24)) + 0.5);
    // Converting a double outside the range of int32 is undefined in C++, so 3e9 is answered with
    // the smallest int32 instead. The condition is negated so that NaN, for which both comparisons
    // are false, takes this way out too.
    if (!(rounded >= -2147483648.0 && rounded < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
  }
  return -1;
}

double ScanThickness(inc::IncReader& reader, std::uint8_t type) {
  Restore restore(reader);
  while (auto r = ReadHeader(reader)) {
    const inc::Payload payload = reader.ReadPayload(r->length);
    if (r->type == type) return inc::F64(inc::PaddedLayout<8>(payload), 0);
  }
  return 0.0;
}

inc::ToolDefinitionScan ScanNextToolDefinition(inc::IncReader& reader) {
  Restore restore(reader);
  inc::ToolDefinitionScan result;
  while (auto r = ReadHeader(reader)) {
    namespace t = inc::type;
    if (r->type == t::MillToolShort || r->type == t::LatheToolShort) {
      // A short form yields its type and nothing more. The tool kind keeps its initial value, and
      // the payload can stay unread because the scan ends here.
      result.shortForm = true;
      result.type = r->type;
      break;
    }
    if (r->type == t::ToolDefinition || r->type == t::LatheToolDefinition || r->type == t::SimpleToolDefinition) {
      result.fullForm = true;
      result.type = r->type;
      result.toolKind = inc::I32(inc::PaddedLayout<196>(reader.ReadPayload(r->length)), 0);
      break;
    }
    reader.Skip(r->length);
  }
  return result;
}

inc::ToolChangeScan ScanNextToolChange(inc::IncReader& reader, std::int32_t toolNumber) {
  Restore restore(reader);
  inc::ToolChangeScan result;
  while (auto r = ReadHeader(reader)) {
    if (r->type == inc::type::ToolChangeShort) {
      const auto change = inc::PaddedLayout<36>(reader.ReadPayload(r->length));
      // The 16-bit number is sign-extended for the comparison, so a stored 0xFFFF matches -1. When
      // it matches, the walk simply goes on: reading the payload has already moved the reader to
      // the next record.
      if (inc::I16(change, 6) != toolNumber) {
        result.shortForm = true;
        result.type = r->type;
        result.toolNumber = inc::I16(change, 6);
        break;
      }
    } else if (r->type == inc::type::ToolChange) {
      const auto change = inc::PaddedLayout<196>(reader.ReadPayload(r->length));
      if (inc::I32(change, 60) != toolNumber) {
        result.fullForm = true;
        result.type = r->type;
        result.toolNumber = inc::I32(change, 60);
        result.turretMounted = (inc::I32(change, 100) & 1) != 0;
        result.flip = inc::I32(change, 104);
        break;
      }
    } else {
      reader.Skip(r->length);
    }
  }
  return result;
}

inc::TurretLookahead NextToolChangeIsTurret(inc::IncReader& reader) {
  // Both scans start at the same position, so the tool change may stand before or after the
  // definition. The namespace is spelled out because a plain call would also find the functions of
  // the same name in inc, through the type of the reader.
  const inc::ToolDefinitionScan definition = literal::ScanNextToolDefinition(reader);
  const inc::ToolChangeScan change = literal::ScanNextToolChange(reader, -1);
  if (!definition.fullForm || !change.fullForm) return {};
  const std::int32_t kind = definition.toolKind;
  // Kinds 2 and 3 are enough by themselves, 0 and 1 need the mounted bit as well, and other kinds
  // do not count. Passing -1 above means that a change to tool -1 is passed over.
  if (kind == 2 || kind == 3 || ((kind == 0 || kind == 1) && change.turretMounted)) return {true, change.flip};
  return {};
}

std::vector<std::string> ToolTexts(inc::IncReader& reader) {
  Restore restore(reader);
  std::vector<std::string> texts;
  while (auto r = ReadHeader(reader)) {
    namespace t = inc::type;
    // The type is tested before the payload is read, so a stop record ends the collection and the
    // texts behind it are left out.
    switch (r->type) {
      case t::Operation:
      case t::MillToolShort:
      case t::ToolDefinition:
      case t::LatheToolShort:
      case t::LatheToolDefinition:
      case t::SimpleToolDefinition:
      case t::ToolChangeShort:
      case t::ToolChange: return texts;
      default: break;
    }
    const inc::Payload payload = reader.ReadPayload(r->length);
    if (r->type == t::ToolText) texts.push_back(inc::ReadText(payload, 0, payload.size()));
  }
  return texts;
}

}  // namespace literal

}  // namespace quorlan
