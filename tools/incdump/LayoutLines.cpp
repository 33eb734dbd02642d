// The named-form line of a record with a payload layout: its fields in
// their form words (inc/Field.h), in the order the layout lists them, as the
// assembler's layout forms read them back (tools/incasm/LayoutForms.cpp).

#include <vector>

#include "inc/Field.h"
#include "inc/RecordTypes.h"
#include "tools/incdump/FormWords.h"
#include "tools/incdump/NamedForms.h"

namespace quorlan::incdump {
namespace {

using Place = inc::FormWord::Place;

// The 64-bit result holds each integer kind unchanged, so a U32 of 4294967295 does not turn
// negative. Real and text kinds give 0, which is why Positional and Keyed test for reals before
// calling this.
std::int64_t IntegerAt(inc::Bytes p, const inc::AnyField& field) {
  const std::size_t at = field.offset;
  switch (field.kind) {
    case inc::FieldKind::I8: return inc::I8(p, at);
    case inc::FieldKind::U8: return inc::U8(p, at);
    case inc::FieldKind::I16: return inc::I16(p, at);
    case inc::FieldKind::U16: return inc::U16(p, at);
    case inc::FieldKind::I32: return inc::I32(p, at);
    case inc::FieldKind::U32: return inc::U32(p, at);
    default: return 0;
  }
}

bool IsSingle(inc::FieldKind kind) { return kind == inc::FieldKind::F32 || kind == inc::FieldKind::F32x3; }
bool IsReal(inc::FieldKind kind) {
  return IsSingle(kind) || kind == inc::FieldKind::F64 || kind == inc::FieldKind::F64x3;
}
std::size_t Components(inc::FieldKind kind) {
  return kind == inc::FieldKind::F32x3 || kind == inc::FieldKind::F64x3 ? 3 : 1;
}

// A vector becomes three separate words, unlike the comma list that Keyed writes. Each number is
// passed on in its stored width, because a float 0.1 widened to double is a different number from
// the double 0.1.
void Positional(FormWords& w, inc::Bytes p, const inc::AnyField& field) {
  if (!IsReal(field.kind)) {
    w.Integer(IntegerAt(p, field));
    return;
  }
  for (std::size_t c = 0; c < Components(field.kind); ++c) {
    if (IsSingle(field.kind))
      w.Number(inc::F32(p, field.offset + 4 * c));
    else
      w.Number(inc::F64(p, field.offset + 8 * c));
  }
}

/// key=value of one field, or key=a,b,... of the fields under one key.
void Keyed(FormWords& w, inc::Bytes p, std::span<const inc::AnyField> fields) {
  // The first field speaks for the group: its key names the word and its kind decides how the
  // values are read. Fields that share a key must therefore all be reals of one width; the span
  // must not be empty.
  const inc::AnyField& first = fields.front();
  const std::string_view key = first.word.key;
  if (fields.size() == 1 && first.kind == inc::FieldKind::Text) {
    w.KeyText(key, p.subspan(first.offset, first.width));
    return;
  }
  if (fields.size() == 1 && !IsReal(first.kind)) {
    w.KeyInteger(key, IntegerAt(p, first));
    return;
  }
  if (IsSingle(first.kind)) {
    std::vector<float> values;
    for (const inc::AnyField& field : fields)
      for (std::size_t c = 0; c < Components(field.kind); ++c) values.push_back(inc::F32(p, field.offset + 4 * c));
    w.KeyFloats(key, values);
  } else {
    std::vector<double> values;
    for (const inc::AnyField& field : fields)
      for (std::size_t c = 0; c < Components(field.kind); ++c) values.push_back(inc::F64(p, field.offset + 8 * c));
    w.KeyDoubles(key, values);
  }
}

}  // namespace

std::optional<std::string> LayoutLine(std::string_view name, std::uint8_t type, inc::Bytes p) {
  FormWords w(name);
  // Taken from the record table and not from LayoutFields, which would sort the fields, split
  // vectors and drop overlapping ones. Nothing here checks the length, so p must hold the whole
  // layout.
  const std::span<const inc::AnyField> fields = inc::RecordType(type).fields;
  // The loop header does not advance i, since one word can use up several fields; each case moves
  // it on.
  for (std::size_t i = 0; i < fields.size();) {
    const inc::AnyField& field = fields[i];
    switch (field.word.place) {
      // The line says nothing of this field's bytes. Where they matter, assembling the line again
      // in Emit shows the difference and the generic form is written instead.
      case Place::Unnamed: ++i; break;
      case Place::Positional:
        Positional(w, p, field);
        ++i;
        break;
      case Place::Packed:
        w.KeyInteger(field.word.key, IntegerAt(p, field));
        ++i;
        break;
      case Place::Keyed:
      case Place::KeyedUpTo: {
        std::size_t end = i;
        // Only neighbours with the same place and key are joined: two doubles 45 and 0.1 under key
        // k give k=45,0.1 and i moves by two. The same key further on, after another field, starts
        // a word of its own.
        while (end < fields.size() && fields[end].word.place == field.word.place &&
               fields[end].word.key == field.word.key)
          ++end;
        Keyed(w, p, fields.subspan(i, end - i));
        i = end;
        break;
      }
    }
  }
  return w.Line();
}

}  // namespace quorlan::incdump
