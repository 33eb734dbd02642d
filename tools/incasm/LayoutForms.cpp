// The named form of every record type with a payload layout, made from the
// layout's fields and their form words (inc/Field.h): positional numbers in
// the order of the fields, key=value pairs with their fallbacks, several
// fields under one key, and the short forms' packed flag words
// (tools/incasm/PackedWords.cpp). A key no field takes is not an error.

#include <string>
#include <vector>

#include "inc/ByteFields.h"
#include "inc/Field.h"
#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"
#include "tools/incasm/Forms.h"
#include "tools/incasm/PackedWords.h"

namespace quorlan::incasm {
namespace {

using Place = inc::FormWord::Place;

// Chooses between PutInteger and PutReal for callers. Each of those writes nothing for a kind it
// does not handle, so a new integer kind has to be added both here and in PutInteger.
bool IsInteger(inc::FieldKind kind) {
  switch (kind) {
    case inc::FieldKind::I8:
    case inc::FieldKind::U8:
    case inc::FieldKind::I16:
    case inc::FieldKind::U16:
    case inc::FieldKind::I32:
    case inc::FieldKind::U32: return true;
    default: return false;
  }
}

// The number of words or list entries a field takes: three for a vector, otherwise one.
std::size_t Components(inc::FieldKind kind) {
  return kind == inc::FieldKind::F32x3 || kind == inc::FieldKind::F64x3 ? 3 : 1;
}

/// An integer into an integer field, converted as a C cast would (so -1 and
/// 65535 give the same 16 bits).
void PutInteger(inc::MutableBytes payload, const inc::AnyField& field, std::int64_t value) {
  const std::size_t at = field.offset;
  switch (field.kind) {
    case inc::FieldKind::I8: return inc::PutLE(payload, at, static_cast<std::int8_t>(value));
    case inc::FieldKind::U8: return inc::PutLE(payload, at, static_cast<std::uint8_t>(value));
    case inc::FieldKind::I16: return inc::PutLE(payload, at, static_cast<std::int16_t>(value));
    case inc::FieldKind::U16: return inc::PutLE(payload, at, static_cast<std::uint16_t>(value));
    case inc::FieldKind::I32: return inc::PutLE(payload, at, static_cast<std::int32_t>(value));
    case inc::FieldKind::U32: return inc::PutLE(payload, at, static_cast<std::uint32_t>(value));
    default: return;
  }
}

/// A number into component `component` of a real field.
void PutReal(inc::MutableBytes payload, const inc::AnyField& field, std::size_t component, double value) {
  // Components lie side by side, 4 or 8 bytes apart. Component 2 of an F64x3 field at offset 8 is
  // written at 8 + 8 * 2 = 24.
  switch (field.kind) {
    case inc::FieldKind::F32:
    case inc::FieldKind::F32x3: return inc::PutLE(payload, field.offset + 4 * component, static_cast<float>(value));
    case inc::FieldKind::F64:
    case inc::FieldKind::F64x3: return inc::PutLE(payload, field.offset + 8 * component, value);
    default: return;
  }
}

void PutText(inc::MutableBytes payload, const inc::AnyField& field, const std::string& text) {
  if (text.size() > field.width)
    throw AssembleError(std::string(field.word.key) + "= has at most " + std::to_string(field.width) +
                        " characters, has " + std::to_string(text.size()));
  // Runs over the whole width, so the rest is zeroed. A text that fills the field exactly has no
  // closing NUL.
  for (std::size_t i = 0; i < field.width; ++i)
    inc::PutLE<std::uint8_t>(payload, field.offset + i, i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

/// Fields of one key: one field, or several that follow each other under it.
struct KeyGroup {
  // A view into the record table's fields, not a copy.
  std::span<const inc::AnyField> fields;
  // The sum over the fields: two F64x3 fields under one key make 6.
  std::size_t components = 0;
};

void PutGroup(inc::MutableBytes payload, const KeyGroup& group, const FormArgs& args) {
  const inc::AnyField& first = group.fields.front();
  const std::string key(first.word.key);
  // Text goes first because its word must be unquoted, not read as numbers. Without the key the
  // field is all zeros.
  if (group.fields.size() == 1 && first.kind == inc::FieldKind::Text)
    return PutText(payload, first, args.Text(key, ""));
  // Without the key, each field takes its own fallback, component by component.
  if (!args.Has(key)) {
    for (const inc::AnyField& field : group.fields)
      for (std::size_t c = 0; c < Components(field.kind); ++c) {
        if (IsInteger(field.kind))
          PutInteger(payload, field, static_cast<std::int64_t>(field.word.fallback[c]));
        else
          PutReal(payload, field, c, field.word.fallback[c]);
      }
    return;
  }
  // A lone number skips the list parser, so that an integer is read as an integer and does not
  // pass through a double.
  if (group.fields.size() == 1 && group.components == 1) {
    if (IsInteger(first.kind)) return PutInteger(payload, first, args.Integer(key, 0));
    return PutReal(payload, first, 0, args.Number(key, 0));
  }
  std::vector<double> values = args.Numbers(key, {});
  if (first.word.place == Place::KeyedUpTo) {
    if (values.size() > group.components)
      throw AssembleError(key + "= takes at most " + std::to_string(group.components) + " numbers, has " +
                          std::to_string(values.size()));
    // Numbers left out at the end become 0, not the field's fallback: with three components, "1,2"
    // gives 1, 2, 0.
    values.resize(group.components, 0.0);
  } else if (values.size() != group.components) {
    throw AssembleError(key + "= needs " + std::to_string(group.components) + " numbers, has " +
                        std::to_string(values.size()));
  }
  // next runs on across the fields, so with two F64x3 fields the fourth number is the first
  // component of the second field.
  std::size_t next = 0;
  for (const inc::AnyField& field : group.fields)
    for (std::size_t c = 0; c < Components(field.kind); ++c) PutReal(payload, field, c, values[next++]);
}

std::vector<FormRecord> LayoutRecord(std::uint8_t type, const FormArgs& args) {
  const inc::RecordTypeInfo& info = inc::RecordType(type);
  // Starts zeroed, so Unnamed fields and gaps between fields stay 0.
  std::vector<std::uint8_t> payload(info.payloadBytes, 0);
  const std::span<const inc::AnyField> fields = info.fields;
  // Counts words, not fields: after an F64x3 field the next positional field reads word 3. Keyed
  // fields in between do not move it.
  std::size_t positional = 0;
  // No step in the loop head, because a keyed group moves i past several fields at once; each case
  // must advance it.
  for (std::size_t i = 0; i < fields.size();) {
    const inc::AnyField& field = fields[i];
    switch (field.word.place) {
      case Place::Unnamed: ++i; break;
      case Place::Positional:
        for (std::size_t c = 0; c < Components(field.kind); ++c, ++positional) {
          if (IsInteger(field.kind))
            PutInteger(payload, field, args.Integer(positional));
          else
            PutReal(payload, field, c, args.Number(positional));
        }
        ++i;
        break;
      case Place::Packed:
        // A word given under the field's key is taken as it is; otherwise PackedWord makes it from
        // the other arguments.
        PutInteger(payload, field,
                   args.Has(std::string(field.word.key)) ? args.Integer(std::string(field.word.key), 0)
                                                         : PackedWord(type, args));
        ++i;
        break;
      case Place::Keyed:
      case Place::KeyedUpTo: {
        std::size_t end = i;
        std::size_t components = 0;
        // Only neighbouring fields with the same key and place form a group, so the order in the
        // layout decides what a list of numbers fills.
        while (end < fields.size() && fields[end].word.place == field.word.place &&
               fields[end].word.key == field.word.key)
          components += Components(fields[end++].kind);
        PutGroup(payload, {fields.subspan(i, end - i), components}, args);
        i = end;
        break;
      }
    }
  }
  return {FormRecord{type, std::move(payload)}};
}

}  // namespace

void RegisterLayoutForms(FormTable& table) {
  // An int counter, since a std::uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int code = 0; code < 256; ++code) {
    const auto type = static_cast<std::uint8_t>(code);
    const inc::RecordTypeInfo& info = inc::RecordType(type);
    // Codes without a name cannot be written as a statement, and those with an event word are left
    // to the event forms.
    if (info.name.empty() || !info.eventWord.empty()) continue;
    if (info.check == inc::PayloadCheck::None) {
      table.Add(type, [type](const FormArgs&) { return std::vector<FormRecord>{FormRecord{type, {}}}; });
    } else if (!info.fields.empty()) {
      // Captures the code by value, as the loop variable is gone when the form is called;
      // LayoutRecord looks the type up again.
      table.Add(type, [type](const FormArgs& args) { return LayoutRecord(type, args); });
    }
  }
}

}  // namespace quorlan::incasm
