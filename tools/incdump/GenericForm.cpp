/*
 * Walks a payload with a cursor over its layout fields, so that each byte falls into one word: a
 * field's typed word, or a gap word for bytes between and after the fields. The walk relies on
 * LayoutFields for offset order and split vectors. Text records skip it and become one quoted
 * word.
 */
#include "tools/incdump/GenericForm.h"

#include <algorithm>

#include "inc/RecordTypes.h"
#include "tools/incdump/LayoutFields.h"
#include "tools/incdump/ValueText.h"

namespace quorlan::incdump {
namespace {

/// Bytes outside every field: a run of zeros by its count, else hexadecimal.
std::string GapWord(inc::Bytes gap) {
  if (std::all_of(gap.begin(), gap.end(), [](std::uint8_t b) { return b == 0; }))
    return "zeros:" + std::to_string(gap.size());
  return "hex:" + HexDigits(gap);
}

std::string FieldWords(const inc::AnyField& field, inc::Bytes p) {
  const std::size_t at = field.offset;
  switch (field.kind) {
    case inc::FieldKind::I8: return "i8:" + std::to_string(inc::I8(p, at));
    case inc::FieldKind::U8: return "u8:" + std::to_string(inc::U8(p, at));
    case inc::FieldKind::I16: return "i16:" + std::to_string(inc::I16(p, at));
    case inc::FieldKind::U16: return "u16:" + std::to_string(inc::U16(p, at));
    case inc::FieldKind::I32: return "i32:" + std::to_string(inc::I32(p, at));
    case inc::FieldKind::U32: return "u32:" + std::to_string(inc::U32(p, at));
    case inc::FieldKind::F32: return FloatWord(inc::F32(p, at));
    case inc::FieldKind::F64: return DoubleWord(inc::F64(p, at));
    case inc::FieldKind::F32x3:
    case inc::FieldKind::F64x3: break;  // split into components by LayoutFields
    case inc::FieldKind::Text:
      // The width is part of the word because stripping the NULs hides the field's size: eight
      // bytes holding AB and six NULs give text8: and the quoted AB.
      return "text" + std::to_string(field.width) + ":" + QuotedText(WithoutTrailingNuls(p.subspan(at, field.width)));
  }
  return {};
}

bool IsTextRecord(std::uint8_t type) {
  const inc::RecordTypeInfo& info = inc::RecordType(type);
  return info.name == "Text" || info.name == "ToolText" || info.check == inc::PayloadCheck::Text;
}

}  // namespace

std::string TypeWord(std::uint8_t type) {
  const std::string_view name = inc::RecordType(type).name;
  // The name must lead back to this very code; where it leads to another code, the number is
  // written, since the name would give the record a different type byte.
  if (!name.empty() && inc::RecordCodeByName(name) == type) return std::string(name);
  return std::to_string(type);
}

std::string GenericStatement(std::uint8_t type, inc::Bytes payload, std::optional<std::uint8_t> lengthWords) {
  std::string line = "record " + TypeWord(type);
  if (lengthWords) line += " length=" + std::to_string(*lengthWords);
  if (payload.empty()) return line;
  if (IsTextRecord(type)) return line + " text:" + QuotedText(payload);
  std::size_t cursor = 0;
  for (const inc::AnyField& field : LayoutFields(type)) {
    // A skipped field leaves the cursor where it is, so its bytes join the next gap word. With
    // floats at offsets 0 and 4 and a payload of 6 bytes, the second would end at 8 and is
    // skipped; bytes 4 and 5 go to the tail gap.
    if (field.offset < cursor || field.offset + field.width > payload.size()) continue;
    if (field.offset > cursor) line += " " + GapWord(payload.subspan(cursor, field.offset - cursor));
    line += " " + FieldWords(field, payload);
    cursor = field.offset + field.width;
  }
  if (cursor < payload.size()) line += " " + GapWord(payload.subspan(cursor));
  return line;
}

}  // namespace quorlan::incdump
