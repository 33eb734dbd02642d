// Forms of the text records, whose payload is the text itself, and of the
// event markers, e.g.
//   PrintText "FIRST LINE\nSECOND"   (the text as the payload, byte for byte)
//   RawText "G04 P1"      Text "PART A"      ToolText "USE COOLANT"      DeferredText "CHECK"
//   EventMarker 223                  (or by name: EventMarker LDIN_S, or LDIN_S alone)

#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"
#include "tools/incasm/Forms.h"
#include "tools/incasm/Words.h"

namespace quorlan::incasm {
namespace {

constexpr std::size_t kTextPayloadMax = 510;

Form TextRecordForm(std::uint8_t type) {
  return [type](const FormArgs& args) {
    const std::string text = args.count() > 0 ? args.Text(0) : std::string();
    if (text.size() > kTextPayloadMax) throw AssembleError("a text record holds at most 510 bytes");
    return std::vector<FormRecord>{{type, std::vector<std::uint8_t>(text.begin(), text.end())}};
  };
}

std::uint8_t EventCode(const std::string& word) {
  for (std::uint8_t code = 223; code <= 236; ++code)
    if (!inc::EventMarkerName(code).empty() && inc::EventMarkerName(code) == word) return code;
  const std::int64_t code = ParseInteger(word);
  if (code < 0 || code > 255) throw AssembleError("event code out of range: " + word);
  return static_cast<std::uint8_t>(code);
}

std::vector<FormRecord> EventMarkerForm(const FormArgs& args) { return {{EventCode(args.at(0)), {}}}; }

}  // namespace

void RegisterTextForms(FormTable& table) {
  namespace t = inc::type;
  for (const std::uint8_t type : {t::PrintText, t::RawText, t::DeferredText, t::Text, t::ToolText})
    table.Add(type, TextRecordForm(type));
  for (int code = 0; code < 256; ++code) {
    const auto type = static_cast<std::uint8_t>(code);
    if (inc::EventMarkerName(type).empty()) continue;
    // "EventMarker <word or code>", and each event word as a form of its own.
    if (!table.Find(std::string(inc::RecordType(type).name))) table.Add(type, EventMarkerForm);
    table.AddEvent(type);
  }
}

}  // namespace quorlan::incasm
