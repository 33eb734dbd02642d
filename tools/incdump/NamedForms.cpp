/*
 * Turns one record into a line of named-form text, or into nullopt when it has no such line.
 * NamedLine settles the text types first, then passes payloads of exactly the layout's length on
 * to LayoutLine. Apart from that, a table built at compile time answers NamedLineHoldsEveryByte,
 * so that question costs one lookup and needs no payload.
 */
#include "tools/incdump/NamedForms.h"

#include "inc/RecordTypes.h"
#include "tools/incdump/FormWords.h"

namespace quorlan::incdump {
namespace {

bool IsTextRecord(std::uint8_t type) {
  namespace t = inc::type;
  return type == t::PrintText || type == t::RawText || type == t::DeferredText || type == t::Text ||
         type == t::ToolText;
}

/// The payload is the text; the assembler pads an odd text with one NUL, so
/// a payload ending in NUL is written without it.
std::optional<std::string> TextLine(std::string_view name, inc::Bytes p) {
  const bool padded = !p.empty() && p.back() == 0;
  return FormWords(name).Text(padded ? p.first(p.size() - 1) : p).Line();
}

// An event word rules a type out even when it has fields. Otherwise one field with a place in the
// form is enough.
constexpr bool HasLayoutForm(const inc::RecordTypeInfo& info) {
  if (info.fields.empty() || !info.eventWord.empty()) return false;
  for (const inc::AnyField& field : info.fields)
    if (field.word.place != inc::FormWord::Place::Unnamed) return true;
  return false;
}

/// The fields cover [0, kBytes) once each, all of them numbers the form names.
constexpr bool NamedNumbersCoverTheLayout(const inc::RecordTypeInfo& info) {
  if (info.payloadBytes == 0 || !HasLayoutForm(info)) return false;
  std::size_t next = 0;
  for (const inc::AnyField& field : info.fields) {
    // Fields have to be listed in offset order. Widths 4 and 8 at offsets 0 and 4 pass and end at
    // 12, while a second offset of 5 leaves a gap and 3 overlaps.
    if (field.kind == inc::FieldKind::Text || field.offset != next) return false;
    if (field.word.place == inc::FormWord::Place::Unnamed) return false;
    next = field.offset + field.width;
  }
  return next == info.payloadBytes;
}

constexpr std::array<bool, 256> BuildExactTypes() {
  std::array<bool, 256> exact{};
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int code = 0; code < 256; ++code)
    exact[static_cast<std::size_t>(code)] =
        NamedNumbersCoverTheLayout(inc::RecordType(static_cast<std::uint8_t>(code)));
  return exact;
}

constexpr std::array<bool, 256> kExactTypes = BuildExactTypes();

}  // namespace

std::optional<std::string> NamedLine(std::uint8_t type, inc::Bytes payload) {
  const inc::RecordTypeInfo& info = inc::RecordType(type);
  // Text records come before the length test, since their length follows the text and not a
  // layout.
  if (IsTextRecord(type)) return TextLine(info.name, payload);
  if (!HasLayoutForm(info) || payload.size() != info.payloadBytes) return std::nullopt;
  return LayoutLine(info.name, type, payload);
}

bool NamedLineHoldsEveryByte(std::uint8_t type) { return kExactTypes[type]; }

}  // namespace quorlan::incdump
