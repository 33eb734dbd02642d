// Named forms of the tool, operation and text records, e.g.
//   ToolChange units=1 part=0 tool=5 ... toollength=4.125
//   ToolDefinition kind=0 library=17 desc="END MILL" ... height=0.625
//   PrintText "FIRST LINE\x0ASECOND"

#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"
#include "inc/ToolRecords.h"
#include "tools/incdump/FormWords.h"
#include "tools/incdump/NamedForms.h"

namespace quorlan::incdump {
namespace {

// Each value has a key, so a reader need not count positions. The codes are written as plain
// integers, and ValueNames supplies the words for units, perrev and coolant.
std::optional<std::string> ToolChange(std::string_view name, inc::Bytes p) {
  using C = inc::ToolChangeLayout;
  FormWords w(name);
  w.KeyInteger("units", C::unitsCode(p)).KeyInteger("part", C::partNumber(p)).KeyInteger("tool", C::toolNumber(p));
  w.KeyInteger("compensation", C::compensationRegister(p)).KeyInteger("offset", C::offsetNumber(p));
  w.KeyInteger("select", C::selectNumber(p)).KeyInteger("turret", C::turretPosition(p));
  w.KeyInteger("spindle", C::spindleSpeed(p)).KeyInteger("surface", C::surfaceSpeed(p));
  w.KeyInteger("perrev", C::perRevolution(p)).KeyInteger("coolant", C::coolantCode(p));
  w.KeyInteger("flags", C::toolChangeFlags(p)).KeyInteger("flip", C::flip(p));
  w.KeyInteger("maxspindle", C::maxSpindleSpeed(p));
  return w.Key("secondlength", C::secondLength(p)).Key("toollength", C::length(p)).Line();
}

// Has no units or perrev key, because the short record packs both into its flags word. That word
// is written whole as "word", and ValueNames unpacks it for the comment.
std::optional<std::string> ToolChangeShort(std::string_view name, inc::Bytes p) {
  using S = inc::ToolChangeShortLayout;
  FormWords w(name);
  w.KeyInteger("part", S::partNumber(p)).KeyInteger("tool", S::toolNumber(p));
  w.KeyInteger("compensation", S::compensationRegister(p)).KeyInteger("offset", S::offsetNumber(p));
  w.KeyInteger("turret", S::turretPosition(p)).KeyInteger("spindle", S::spindleSpeed(p));
  w.KeyInteger("coolant", S::coolantCode(p)).Key("secondlength", S::secondLength(p));
  w.Key("toollength", S::length(p)).KeyInteger("word", S::flagsWord(p));
  return w.KeyInteger("select", S::selectNumber(p)).Line();
}

// Serves ToolDefinition and SimpleToolDefinition alike, so both are read at the offsets of
// MillToolLayout.
std::optional<std::string> MillTool(std::string_view name, inc::Bytes p) {
  using M = inc::MillToolLayout;
  FormWords w(name);
  w.KeyInteger("kind", M::toolKind(p)).KeyInteger("library", M::libraryNumber(p));
  // The description is taken as the raw bytes of its fixed-width field, by offset and width, not
  // through a typed read like the numbers around it.
  w.KeyText("desc", FieldBytes(p, M::description.offset, M::description.kWidth));
  w.KeyInteger("material", M::material(p)).KeyInteger("control", M::controlPoint(p));
  w.KeyInteger("flutes", M::fluteCount(p));
  w.Key("corner", M::cornerRadius(p)).Key("radius", M::radius(p)).Key("clear", M::clearRadius(p));
  // Here "tip" is an angle, while the lathe writers below use the same key for a radius.
  return w.Key("tip", M::tipAngle(p)).Key("taper", M::taperAngle(p)).Key("height", M::height(p)).Line();
}

std::optional<std::string> MillToolShort(std::string_view name, inc::Bytes p) {
  using M = inc::MillToolShortLayout;
  FormWords w(name);
  // The key "f8" carries the layout's reserved8 field, so its value shows in the line and is not
  // dropped silently.
  w.Key("corner", M::cornerRadius(p)).Key("radius", M::radius(p)).Key("f8", M::reserved8(p));
  // The flags are written as one integer. The tool kind has no key of its own here, since it is
  // packed inside them.
  return w.Key("clear", M::clearRadius(p)).KeyInteger("flags", M::toolFlags(p)).Line();
}

// Reads its own layout and not the mill tool's, though kind, library, desc, material and control
// are common keys. In place of the mill's sizes and angles come form, orientation, and the tip,
// width, rear, front and clearance values.
std::optional<std::string> LatheTool(std::string_view name, inc::Bytes p) {
  using L = inc::LatheToolLayout;
  FormWords w(name);
  w.KeyInteger("kind", L::toolKind(p)).KeyInteger("library", L::libraryNumber(p));
  w.KeyText("desc", FieldBytes(p, L::description.offset, L::description.kWidth));
  w.KeyInteger("material", L::material(p)).KeyInteger("form", L::formCode(p));
  w.KeyInteger("control", L::controlPoint(p)).KeyInteger("orientation", L::orientation(p));
  w.Key("tip", L::tipRadius(p)).Key("width", L::width(p)).Key("rear", L::rearValue(p));
  return w.Key("front", L::frontValue(p)).Key("clearance", L::clearance(p)).Line();
}

// Leaves out the kind, library, desc, material, form and control keys of the long form and adds
// flags. Orientation stands near the end here, just before clearance.
std::optional<std::string> LatheToolShort(std::string_view name, inc::Bytes p) {
  using L = inc::LatheToolShortLayout;
  FormWords w(name);
  w.Key("tip", L::tipRadius(p)).Key("width", L::width(p)).Key("rear", L::rearValue(p));
  w.Key("front", L::frontValue(p)).KeyInteger("flags", L::toolFlags(p));
  return w.KeyInteger("orientation", L::orientation(p)).Key("clearance", L::clearance(p)).Line();
}

// A single bare integer, the operation type. ValueNames gives the matching word under the key
// "type".
std::optional<std::string> Operation(std::string_view name, inc::Bytes p) {
  return FormWords(name).Integer(inc::OperationLayout::operationType(p)).Line();
}

std::optional<std::string> SpindleSpeed(std::string_view name, inc::Bytes p) {
  return FormWords(name).Integer(inc::SpindleSpeedLayout::spindleSpeed(p)).Line();
}

/// The payload is the text; the assembler pads an odd text with one NUL, so
/// a payload ending in NUL is written without it.
std::optional<std::string> TextRecord(std::string_view name, inc::Bytes p) {
  // Only one NUL comes off. The bytes 41 42 43 00 are written as the three of ABC, which padding
  // makes four again; 41 42 00 00 keeps one NUL in the text and also returns to four. The
  // emptiness test must come first, as back() on an empty payload is undefined.
  const bool padded = !p.empty() && p.back() == 0;
  return FormWords(name).Text(padded ? p.first(p.size() - 1) : p).Line();
}

}  // namespace

// Pairs each tool, operation and text type with its writer. The fixed-layout records go in through
// Add, so a type added here needs a writer that matches its layout.
void AddToolWriters(NamedWriterTable& table) {
  namespace t = inc::type;
  table.Add(t::ToolChange, ToolChange);
  table.Add(t::ToolChangeShort, ToolChangeShort);
  table.Add(t::ToolDefinition, MillTool);
  table.Add(t::SimpleToolDefinition, MillTool);
  table.Add(t::MillToolShort, MillToolShort);
  table.Add(t::LatheToolDefinition, LatheTool);
  table.Add(t::LatheToolShort, LatheToolShort);
  table.Add(t::Operation, Operation);
  table.Add(t::SpindleSpeed, SpindleSpeed);
  // Text has no fixed length, so these types are entered through AddAnyLength and share one
  // writer.
  for (std::uint8_t type : {t::Text, t::ToolText, t::DeferredText, t::PrintText, t::RawText})
    table.AddAnyLength(type, TextRecord);
}

}  // namespace quorlan::incdump
