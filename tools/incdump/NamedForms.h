#pragma once
// The named forms of the fixture language, written from record payloads:
// each record family adds a writer per record type from its own file, with
// the same words the assembler's forms (tools/incasm/*Forms.cpp) read.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "inc/ByteFields.h"

namespace quorlan::incdump {

/// Writes a payload as the arguments of its form; `name` is the form's name.
using NamedWriter = std::function<std::optional<std::string>(std::string_view name, inc::Bytes payload)>;

class NamedWriterTable {
 public:
  /// A writer for payloads of the record type's layout length.
  void Add(std::uint8_t type, NamedWriter writer) { entries_[type] = {std::move(writer), false, false}; }
  /// The same for a writer whose line carries every byte of the payload as a
  /// number (tested with random payloads), so the line need not be assembled
  /// again to know that it gives the bytes back.
  void AddWritingEveryByte(std::uint8_t type, NamedWriter writer) { entries_[type] = {std::move(writer), false, true}; }
  /// A writer for payloads of any length (the text records).
  void AddAnyLength(std::uint8_t type, NamedWriter writer) { entries_[type] = {std::move(writer), true, false}; }

  /// The named-form line of one record, or nullopt when its type has no
  /// form, its payload has not the layout's length, or a value cannot be
  /// written in the form's words.
  std::optional<std::string> Line(std::uint8_t type, inc::Bytes payload) const;
  /// Whether a line Line answered for `type` gives back its record's bytes
  /// by construction: its writer writes every byte, and the layout's fields
  /// are numbers that cover every byte once.
  bool WritesEveryByte(std::uint8_t type) const;

 private:
  struct Entry {
    NamedWriter writer;
    bool anyLength = false;
    bool everyByte = false;
  };
  std::array<Entry, 256> entries_{};
};

/// Every family's writers, built once.
const NamedWriterTable& NamedWriters();

void AddMotionWriters(NamedWriterTable& table);
void AddToolWriters(NamedWriterTable& table);
void AddCycleWriters(NamedWriterTable& table);
void AddSetupWriters(NamedWriterTable& table);

/// A text field's bytes, its padding included.
inline inc::Bytes FieldBytes(inc::Bytes payload, std::size_t offset, std::size_t width) {
  return payload.subspan(offset, width);
}

}  // namespace quorlan::incdump
