/*
 * Turns an exception into the text the user sees: its own message, then, if it carries a place in
 * the INC file, a line naming that place. FailureMessage decides which parts apply, LocationLine
 * builds the second line, and LengthText supplies that line's ending for a length fault. All three
 * only build strings and keep no state.
 */
#include "driver/FailureMessage.h"

#include <new>

#include "inc/IncReader.h"
#include "inc/RecordTypes.h"

namespace quorlan::driver {

namespace {

std::string LengthText(const inc::LengthFault& fault) {
  using Kind = inc::LengthFault::Kind;
  const std::string found = std::to_string(fault.found);
  const std::string expected = std::to_string(fault.expected);
  switch (fault.kind) {
    case Kind::WrongLength: return ", Länge " + found + " statt " + expected + " Bytes";
    case Kind::CutOff: return ", abgeschnitten: " + found + " von " + expected + " Bytes vorhanden";
    case Kind::NoLengthByte: return ", Längenbyte fehlt (Dateiende)";
  }
  return {};
}

}  // namespace

std::string LocationLine(const inc::RecordLocation& where) {
  std::string line = "Ort: Byte " + std::to_string(where.offset);
  // Number 0 marks the file header, which has no record type, so this case returns before the type
  // lookup.
  if (where.number == 0) {
    line += ", Dateikopf (" + std::to_string(inc::kHeaderBytes) + " Bytes)";
    return line + (where.length ? LengthText(*where.length) : ", Kennung oder Version falsch");
  }
  const std::string_view name = inc::RecordType(where.type).name;
  line += ", Eintrag " + std::to_string(where.number) + ", Typ " + std::to_string(where.type) + " (" +
          (name.empty() ? std::string("unbekannt") : std::string(name)) + ")";
  if (where.length) line += LengthText(*where.length);
  return line;
}

std::string FailureMessage(const std::exception& e) {
  // "std::bad_alloc" says nothing to the person running the conversion.
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) return kOutOfMemory;
  const auto* located = dynamic_cast<const inc::RecordError*>(&e);
  // The null test must come first: exceptions that are no RecordError leave the pointer null.
  if (located == nullptr || !located->location()) return e.what();
  return std::string(e.what()) + "\n" + LocationLine(*located->location());
}

}  // namespace quorlan::driver
