#pragma once
// Named fields of record payloads: where a value lies, how it is stored and
// how the fixture language names it. Each record layout
// (inc/MotionRecords.h, inc/ToolRecords.h, inc/SetupRecords.h) lists its
// fields once, with QUORLAN_LAYOUT below; the decoders (driver/values), the
// lookahead scans, the fixture assembler and the dumper read and write
// through them, and the assembler's and the dumper's named forms of a record
// are its layout's fields in their words.
//
//   const float feed = FeedLayout::feed(payload);
//   ToolChangeLayout::toolNumber.Put(bytes, 12);

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Vector3.h"
#include "inc/ByteFields.h"
#include "inc/Payload.h"

namespace quorlan::inc {

/// How a field is stored: points and direction vectors are three float32
/// (F32x3, a Vector3f), frame rows and rotary-axis lines three float64
/// (F64x3, a Vector3), each x, y, z.
enum class FieldKind : std::uint8_t { I8, U8, I16, U16, I32, U32, F32, F64, F32x3, F64x3, Text };

/// Where a field stands in its record's named form of the fixture language
/// (tools/incasm reads the form, tools/incdump writes it):
///   FeedPoint 10.5 -2 0.125                the point, positional
///   ToolChange tool=5 toollength=4.125     one key per field
///   TurningCycleData leadin=45,0.1         consecutive fields under one key
struct FormWord {
  enum class Place : std::uint8_t {
    Unnamed,     ///< not in the form (bytes no statement reads): left zero
    Positional,  ///< the next positional arguments, one number per component
    Keyed,       ///< key=value; fields that follow under the same key share it, all values given
    KeyedUpTo,   ///< as Keyed, but fewer values may be given: the rest are 0
    Packed,      ///< a packed flags word: key=word whole, else packed by its form from other keys
  };
  Place place = Place::Unnamed;
  std::string_view key;
  std::array<double, 3> fallback{};  ///< the value of each component when the key is not given
};

/// The words a layout list gives its fields (see QUORLAN_LAYOUT).
namespace words {
constexpr FormWord Unnamed() { return {}; }
constexpr FormWord Positional() { return {FormWord::Place::Positional, {}, {}}; }
constexpr FormWord Key(std::string_view key, double x = 0, double y = 0, double z = 0) {
  return {FormWord::Place::Keyed, key, {x, y, z}};
}
constexpr FormWord KeyUpTo(std::string_view key) { return {FormWord::Place::KeyedUpTo, key, {}}; }
constexpr FormWord Packed(std::string_view key) { return {FormWord::Place::Packed, key, {}}; }
}  // namespace words

/// A field without its C++ type, for code that walks fields generically.
struct AnyField {
  std::string_view name;
  std::size_t offset = 0;
  FieldKind kind = FieldKind::U8;
  std::size_t width = 0;  ///< bytes
  FormWord word;
};

template <typename T>
struct FieldTraits;
template <>
struct FieldTraits<std::int8_t> {
  static constexpr FieldKind kind = FieldKind::I8;
};
template <>
struct FieldTraits<std::uint8_t> {
  static constexpr FieldKind kind = FieldKind::U8;
};
template <>
struct FieldTraits<std::int16_t> {
  static constexpr FieldKind kind = FieldKind::I16;
};
template <>
struct FieldTraits<std::uint16_t> {
  static constexpr FieldKind kind = FieldKind::U16;
};
template <>
struct FieldTraits<std::int32_t> {
  static constexpr FieldKind kind = FieldKind::I32;
};
template <>
struct FieldTraits<std::uint32_t> {
  static constexpr FieldKind kind = FieldKind::U32;
};
template <>
struct FieldTraits<float> {
  static constexpr FieldKind kind = FieldKind::F32;
};
template <>
struct FieldTraits<double> {
  static constexpr FieldKind kind = FieldKind::F64;
};
template <>
struct FieldTraits<Vector3f> {
  static constexpr FieldKind kind = FieldKind::F32x3;
};
template <>
struct FieldTraits<Vector3> {
  static constexpr FieldKind kind = FieldKind::F64x3;
};

/// A value of type T at `offset`, little-endian; a Vector3f or Vector3 is three
/// consecutive components.
template <typename T>
struct Field {
  std::string_view name;
  std::size_t offset;
  FormWord word;

  static constexpr std::size_t kWidth = sizeof(T);

  T operator()(Bytes payload) const {
    if constexpr (std::is_same_v<T, Vector3f>) {
      return {ReadLE<float>(payload, offset), ReadLE<float>(payload, offset + 4), ReadLE<float>(payload, offset + 8)};
    } else if constexpr (std::is_same_v<T, Vector3>) {
      return {ReadLE<double>(payload, offset), ReadLE<double>(payload, offset + 8),
              ReadLE<double>(payload, offset + 16)};
    } else {
      return ReadLE<T>(payload, offset);
    }
  }
  /// Also from a temporary payload: the value is read before it goes.
  T operator()(const Payload& payload) const { return (*this)(payload.span()); }

  void Put(MutableBytes payload, T value) const {
    if constexpr (std::is_same_v<T, Vector3f> || std::is_same_v<T, Vector3>) {
      using Component = decltype(value.x);
      PutLE<Component>(payload, offset, value.x);
      PutLE<Component>(payload, offset + sizeof(Component), value.y);
      PutLE<Component>(payload, offset + 2 * sizeof(Component), value.z);
    } else {
      PutLE<T>(payload, offset, value);
    }
  }

  constexpr std::size_t End() const { return offset + kWidth; }
  constexpr operator AnyField() const { return {name, offset, FieldTraits<T>::kind, kWidth, word}; }
};

/// The type of an 8-bit text field of `Width` bytes: Field<Text<40>>.
template <std::size_t Width>
struct Text {};

/// 8-bit text of a fixed width, ending at the first NUL or at the width.
template <std::size_t Width>
struct Field<Text<Width>> {
  std::string_view name;
  std::size_t offset;
  FormWord word;

  static constexpr std::size_t kWidth = Width;

  std::string operator()(Bytes payload) const { return ReadText(payload, offset, Width); }
  std::string operator()(const Payload& payload) const { return ReadText(payload.span(), offset, Width); }
  /// NUL-padded to the width; a longer text is cut.
  void Put(MutableBytes payload, std::string_view text) const {
    for (std::size_t i = 0; i < Width; ++i)
      PutLE<std::uint8_t>(payload, offset + i, i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
  }

  constexpr std::size_t End() const { return offset + Width; }
  constexpr operator AnyField() const { return {name, offset, FieldKind::Text, Width, word}; }
};

/// The layout of records without a payload.
struct NoPayloadLayout {
  static constexpr std::size_t kBytes = 0;
  static constexpr std::array<AnyField, 0> kFields{};
};

}  // namespace quorlan::inc

/// The body of a payload layout: its length and its fields, from one list
/// that names each field once as X(type, name, offset, word), the word one
/// of inc::words (its form word, see FormWord):
///
///   #define QUORLAN_FEED_FIELDS(X) X(float, feed, 0, Positional())
///   struct FeedLayout { QUORLAN_LAYOUT(4, QUORLAN_FEED_FIELDS) };
///
/// Each field becomes a member (FeedLayout::feed), all of them kFields in
/// the order listed (for code that walks a layout, such as the dumper, and
/// the order of the named form's words), and a field that would end outside
/// the layout does not compile.
#define QUORLAN_LAYOUT(bytes, FIELDS)                                                    \
  static constexpr std::size_t kBytes = bytes;                                           \
  FIELDS(QUORLAN_LAYOUT_FIELD_)                                                          \
  static constexpr ::quorlan::inc::AnyField kFields[] = {FIELDS(QUORLAN_LAYOUT_ENTRY_)}; \
  FIELDS(QUORLAN_LAYOUT_FITS_)

#define QUORLAN_LAYOUT_FIELD_(T, name, offset, word) \
  static constexpr ::quorlan::inc::Field<T> name{#name, offset, ::quorlan::inc::words::word};
#define QUORLAN_LAYOUT_ENTRY_(T, name, offset, word) ::quorlan::inc::AnyField(name),
#define QUORLAN_LAYOUT_FITS_(T, name, offset, word) \
  static_assert(name.End() <= kBytes, "the field " #name " ends outside its layout");
